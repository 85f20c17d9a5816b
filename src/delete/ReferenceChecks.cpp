#include "delete/ReferenceChecks.h"

#include "data/DataMod.h"
#include "data/SqlText.h"
#include "i18n/Terms.h"

#include <QStringList>

namespace refcheck {

namespace {

// A column of MATERIAL that holds the key of another material in rows of one
// category. The same columns hold codes (a drip sill's type, a sash's type, a
// cost item's basis and kind) or other things in other categories, so a
// reference only counts together with the referring row's category.
struct Place {
    int category;
    const char* column;
    const char* mode; // the delete mode whose own check covers this place
};

constexpr Place kPlaces[] = {
    {1, "ID_USILITEL", "USILITEL"}, {2, "ID_USILITEL", "USILITEL"}, {3, "ID_USILITEL", "USILITEL"},
    {1, "ID_UP_PR", "UPLOTNENIE"},  {2, "ID_UP_PR", "UPLOTNENIE"},  {3, "ID_UP_PR", "UPLOTNENIE"},
    {1, "ID_UP_ST", "UPLOTNENIE"},  {2, "ID_UP_ST", "UPLOTNENIE"},  {3, "ID_UP_ST", "UPLOTNENIE"},
    {22, "ID_UPLOTNENIE", "UPLOTNENIE"},
    {1, "ID_SHURUP", "SHURUP"},     {2, "ID_SHURUP", "SHURUP"},     {3, "ID_SHURUP", "SHURUP"},
    {13, "ID_SHURUP", "SHURUP"},
    {18, "ID_SHTAPIK", "SHTAPIK"},  {19, "ID_SHTAPIK", "SHTAPIK"},
    {1, "ID_KAPELNIC", "KAPELNIC"},
    // A lock's four counterparts: no mode checks them by itself.
    {12, "ID_USILITEL", ""},        {12, "ID_UP_PR", ""},           {12, "ID_UP_ST", ""},
    {12, "ID_SHURUP", ""},
};

// Categories whose rows refer to other materials, with the term that names them.
struct Referrer {
    int category;
    int term;
};

constexpr Referrer kReferrers[] = {{1, 1}, {2, 2}, {3, 3}, {12, 9}, {13, 14}, {18, 17}, {19, 20}, {22, 22}};

// "(ID_X=key or ID_Y=key)" over the places of the category that the filter
// takes; empty when it takes none.
template <typename Filter>
QString columnsOf(int category, const QString& key, Filter takes)
{
    QStringList terms;
    for (const Place& place : kPlaces) {
        if (place.category == category && takes(place))
            terms.append(QLatin1String(place.column) + QLatin1Char('=') + key);
    }
    return terms.isEmpty() ? QString() : QLatin1Char('(') + terms.join(QLatin1String(" or ")) + QLatin1Char(')');
}

// Runs the checks in order and collects the texts of their hits, the later
// hit first, each followed by ",".
class Collector {
public:
    explicit Collector(TDataMod& data) : m_data(data) {}

    void check(const QString& statement, const QString& text)
    {
        if (m_failed)
            return;
        DataSet& query = *m_data.Delete;
        query.close();
        query.setStatement(statement.trimmed());
        if (!query.open()) {
            m_failed = true;
            return;
        }
        if (query.recordCount() > 0)
            m_reasons = text + QLatin1Char(',') + m_reasons;
        query.close();
    }

    std::optional<QString> result() const
    {
        if (m_failed)
            return std::nullopt;
        return m_reasons;
    }

private:
    TDataMod& m_data;
    QString m_reasons;
    bool m_failed = false;
};

QString inAdditionTo(int term) { return i18n::term(64) + QLatin1Char(' ') + i18n::term(term); }

// The text of a hit of the mode's own check.
QString modeHitText(const QString& mode)
{
    if (mode == QLatin1String("KAPELNIC"))
        return i18n::term(1);
    return i18n::term(64) + QLatin1Char(' ') + i18n::term(1) + QStringLiteral(", ") + i18n::term(2)
        + QStringLiteral(", ") + i18n::term(3);
}

} // namespace

std::optional<QString> check_material_use(TDataMod& data, const QString& mode, qint64 key)
{
    const QString k = sql::number(key);
    Collector collector(data);

    if (mode != QLatin1String("DOP_MAT"))
        collector.check(QStringLiteral("select ID_MATERIAL from DOP_MAT where ID_MAT_DOPOL=") + k + QStringLiteral(" ;"),
                        i18n::term(64));
    if (mode != QLatin1String("DIAPAZON_OTKR"))
        collector.check(QStringLiteral("select ID_MATERIAL from DIAPAZON_OTKR where ID_MATERIAL=") + k + QStringLiteral(" ;"),
                        inAdditionTo(14));
    collector.check(QStringLiteral("select ID_MATERIAL from CONSOLE where ID_MATERIAL=") + k + QStringLiteral(" ;"),
                    i18n::term(23));

    // The mode's own check: the places where a part of this kind is expected.
    QStringList own;
    for (const Referrer& referrer : kReferrers) {
        const QString columns = columnsOf(referrer.category, k, [&](const Place& place) { return *place.mode && mode == QLatin1String(place.mode); });
        if (!columns.isEmpty())
            own.append(QStringLiteral("(ID_KATEGOR=") + sql::number(referrer.category) + QStringLiteral(" and ") + columns + QLatin1Char(')'));
    }
    if (!own.isEmpty())
        collector.check(QStringLiteral("select ID_MATERIAL from MATERIAL where ") + own.join(QLatin1String(" or ")) + QStringLiteral(" ;"),
                        modeHitText(mode));

    // Every other place that refers to a material, named by the referring category.
    for (const Referrer& referrer : kReferrers) {
        const QString columns = columnsOf(referrer.category, k, [&](const Place& place) { return !*place.mode || mode != QLatin1String(place.mode); });
        if (!columns.isEmpty())
            collector.check(QStringLiteral("select ID_MATERIAL from MATERIAL where ID_KATEGOR=") + sql::number(referrer.category)
                                + QStringLiteral(" and ") + columns + QStringLiteral(" ;"),
                            inAdditionTo(referrer.term));
    }
    return collector.result();
}

QString placeText(const QString& place)
{
    if (place == QLatin1String("DOP_MAT"))
        return i18n::term(64);
    if (place == QLatin1String("DIAPAZON_OTKR"))
        return inAdditionTo(14);
    if (place == QLatin1String("CONSOLE"))
        return i18n::term(23);
    const int category = place.section(QLatin1Char(' '), 1).toInt();
    for (const Referrer& referrer : kReferrers) {
        if (referrer.category == category)
            return inAdditionTo(referrer.term);
    }
    return place;
}

std::optional<QString> check_producer_use(TDataMod& data, qint64 key)
{
    DataSet& query = *data.Delete;
    query.close();
    query.setStatement((QStringLiteral("select ID_PROIZVODIT_OTKR from MATERIAL where ID_PROIZVODIT_OTKR=") + sql::number(key)
                        + QStringLiteral(" and ID_KATEGOR=13;")).trimmed());
    if (!query.open())
        return std::nullopt;
    const bool used = query.recordCount() > 0;
    query.close();
    return used ? i18n::term(101) : QString();
}

} // namespace refcheck
