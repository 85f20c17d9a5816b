#include "delete/ReferenceChecks.h"

#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/References.h"
#include "data/SqlText.h"
#include "i18n/Terms.h"

#include <QStringList>

namespace refcheck {

namespace {

bool isProfile(int category) { return category >= 1 && category <= 3; }

// The categories that refer to other materials, in the table's order.
QList<int> referringCategories()
{
    QList<int> categories;
    for (const refs::MaterialReference& r : refs::materialReferences()) {
        if (!categories.contains(r.category))
            categories.append(r.category);
    }
    return categories;
}

// "(ID_X=key or ID_Y=key)" over the category's references that the filter
// takes; empty when it takes none.
template <typename Filter>
QString columnsOf(int category, const QString& key, Filter takes)
{
    QStringList terms;
    for (const refs::MaterialReference& r : refs::materialReferences()) {
        if (r.category == category && takes(r))
            terms.append(QLatin1String(r.column) + QLatin1Char('=') + key);
    }
    return terms.isEmpty() ? QString() : QLatin1Char('(') + terms.join(QLatin1String(" or ")) + QLatin1Char(')');
}

// The mode's own check covers the profiles' columns of its kind; every other
// referring row is named by its own category.
bool ownCheckCovers(const refs::MaterialReference& r, const QString& mode)
{
    return isProfile(r.category) && *r.ownCheck && mode == QLatin1String(r.ownCheck);
}

// Collects the checks, then runs them all in one statement (one round trip to
// a distant server instead of one or two per check): each check's own
// statement stands unchanged inside an EXISTS, and the row that comes back for
// it says it hit. The texts of the hits are put together in the checks' order,
// the later hit first, each followed by ",".
class Collector {
public:
    explicit Collector(TDataMod& data) : m_data(data) {}

    void check(const QString& statement, const QString& text) { m_checks.append({statement.trimmed(), text}); }

    std::optional<QString> result() const
    {
        if (m_checks.isEmpty())
            return QString();
        QStringList parts;
        for (qsizetype i = 0; i < m_checks.size(); ++i) {
            QString check = m_checks[i].statement;
            if (check.endsWith(QLatin1Char(';')))
                check.chop(1);
            parts.append(QStringLiteral("select ") + sql::number(i) + QStringLiteral(" as HIT from RDB$DATABASE where exists(")
                         + check.trimmed() + QLatin1Char(')'));
        }
        DataSet& query = *m_data.Delete;
        query.close();
        query.setStatement(parts.join(QStringLiteral(" union all ")));
        if (!query.open())
            return std::nullopt;
        QList<qint64> hits;
        for (int row = 0; row < query.recordCount(); ++row)
            hits.append(query.integer(row, 0));
        query.close();
        QString reasons;
        for (qsizetype i = 0; i < m_checks.size(); ++i) {
            if (hits.contains(i))
                reasons = m_checks[i].text + QLatin1Char(',') + reasons;
        }
        return reasons;
    }

private:
    struct Check {
        QString statement;
        QString text;
    };
    TDataMod& m_data;
    QList<Check> m_checks;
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

    const auto lookUp = [&](const refs::TableColumn& place) {
        return QStringLiteral("select ID_MATERIAL from ") + QLatin1String(place.table) + QStringLiteral(" where ")
            + QLatin1String(place.column) + QLatin1Char('=') + k + QStringLiteral(" ;");
    };
    // Any material can be attached to another one (the catalog may hold
    // attachments no window of this program makes), so this check runs for all.
    collector.check(lookUp(refs::kAttachedMaterial), i18n::term(64));
    if (mode != QLatin1String("DIAPAZON_OTKR"))
        collector.check(lookUp(refs::kRangeFitting), inAdditionTo(14));
    collector.check(lookUp(refs::kConsoleMaterial), i18n::term(23));

    // The mode's own check: the places where a part of this kind is expected.
    const QList<int> referrers = referringCategories();
    QStringList own;
    for (int category : referrers) {
        const QString columns = columnsOf(category, k, [&](const refs::MaterialReference& r) { return ownCheckCovers(r, mode); });
        if (!columns.isEmpty())
            own.append(QStringLiteral("(ID_KATEGOR=") + sql::number(category) + QStringLiteral(" and ") + columns + QLatin1Char(')'));
    }
    if (!own.isEmpty())
        collector.check(QStringLiteral("select ID_MATERIAL from MATERIAL where ") + own.join(QLatin1String(" or ")) + QStringLiteral(" ;"),
                        modeHitText(mode));

    // Every other place that refers to a material, named by the referring category.
    for (int category : referrers) {
        const QString columns = columnsOf(category, k, [&](const refs::MaterialReference& r) { return !ownCheckCovers(r, mode); });
        if (!columns.isEmpty())
            collector.check(QStringLiteral("select ID_MATERIAL from MATERIAL where ID_KATEGOR=") + sql::number(category)
                                + QStringLiteral(" and ") + columns + QStringLiteral(" ;"),
                            inAdditionTo(refs::categoryTerm(category)));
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
    const int term = refs::categoryTerm(category);
    return term > 0 ? inAdditionTo(term) : place;
}

std::optional<QString> check_producer_use(TDataMod& data, qint64 key)
{
    DataSet& query = *data.Delete;
    query.close();
    const QString column = QLatin1String(refs::kProducerColumn);
    query.setStatement((QStringLiteral("select ") + column + QStringLiteral(" from MATERIAL where ") + column + QLatin1Char('=')
                        + sql::number(key) + QStringLiteral(" and ID_KATEGOR=") + sql::number(refs::kFittingCategory)
                        + QLatin1Char(';')).trimmed());
    if (!query.open())
        return std::nullopt;
    const bool used = query.recordCount() > 0;
    query.close();
    return used ? i18n::term(101) : QString();
}

} // namespace refcheck
