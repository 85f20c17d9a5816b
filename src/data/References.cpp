/*
 * Describes the catalog's references between materials as constant tables, and builds the
 * where-used statement and list from them. Each row of kMaterialReferences becomes one union
 * branch of whereUsedStatement, and the row's index is the REF_PLACE that branch returns.
 * placeText turns that index back into the row's meaningTerm, so both functions depend on the
 * table's order. Attachments and console positions add two more branches, marked with the negative
 * Place values instead of an index.
 */
#include "data/References.h"

#include "data/DataSet.h"
#include "data/SqlText.h"
#include "i18n/Terms.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace refs {

namespace {

// Order matters: a row's index is the place number of its where-used rows, so moving or inserting
// a row changes which meaning placeText gives. For example, index 3 is category 1's ID_UP_PR,
// shown with term 41.
constexpr MaterialReference kMaterialReferences[] = {
    // Frame, mullion and sash profiles.
    {1, "ID_USILITEL", 4, "USILITEL"},    {2, "ID_USILITEL", 4, "USILITEL"},    {3, "ID_USILITEL", 4, "USILITEL"},
    {1, "ID_UP_PR", 41, "UPLOTNENIE"},    {2, "ID_UP_PR", 41, "UPLOTNENIE"},    {3, "ID_UP_PR", 41, "UPLOTNENIE"},
    {1, "ID_UP_ST", 42, "UPLOTNENIE"},    {2, "ID_UP_ST", 42, "UPLOTNENIE"},    {3, "ID_UP_ST", 42, "UPLOTNENIE"},
    {1, "ID_SHURUP", 7, "SHURUP"},        {2, "ID_SHURUP", 7, "SHURUP"},        {3, "ID_SHURUP", 7, "SHURUP"},
    {1, "ID_KAPELNIC", 6, "KAPELNIC"},
    // A lock's four counterparts.
    {12, "ID_USILITEL", 65, ""},          {12, "ID_UP_PR", 66, ""},
    {12, "ID_UP_ST", 67, ""},             {12, "ID_SHURUP", 68, ""},
    // A fitting's screw, a fill's glazing bead, a threshold's gasket.
    {13, "ID_SHURUP", 7, "SHURUP"},
    {18, "ID_SHTAPIK", 21, "SHTAPIK"},    {19, "ID_SHTAPIK", 21, "SHTAPIK"},
    {22, "ID_UPLOTNENIE", 5, "UPLOTNENIE"},
};

// holdsKey does not read this table; it answers from kMaterialReferences alone, so these columns
// give false there.
constexpr CodeColumn kCodeColumns[] = {
    {3, "ID_SHTAPIK"},          // a sash's type: 1 inner, 2 outer
    {27, "ID_SHURUP"},          // a drip sill's type of calculation: 5, 6
    {28, "ID_PROIZVODIT_OTKR"}, // a cost item's basis: 1, 2
    {28, "ID_USILITEL"},        // a cost item's kind of value: 1, 2
};

struct CategoryCaption {
    int category;
    int term;
};

// categoryTerm searches this table linearly, and categories absent here, such as 21 and 23 to 25,
// get no caption.
constexpr CategoryCaption kCategoryTerms[] = {
    {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 21},  {7, 10},   {8, 11},   {9, 12},
    {10, 13}, {11, 15}, {12, 9},  {13, 14}, {14, 8},  {15, 16}, {16, 6},   {17, 7},   {18, 17},
    {19, 20}, {20, 19}, {22, 22}, {26, 233}, {27, 234}, {28, 253}, {49, 23},
};

// Console rows report this category, and 49 is also in kCategoryTerms, so they get a caption like
// material rows.
constexpr int kConsoleCode = 49;
constexpr int kFirstPositionTerm = 121; // "Windowsill profile", "Adapter", "Filler slot glassbeads"

} // namespace

std::span<const MaterialReference> materialReferences() { return kMaterialReferences; }
std::span<const CodeColumn> codeColumns() { return kCodeColumns; }

// The column name is compared case-insensitively and the category exactly. ID_SHTAPIK gives true
// for category 18 but false for category 3, where it holds a sash's type code.
bool holdsKey(int category, const QString& column)
{
    return std::any_of(std::begin(kMaterialReferences), std::end(kMaterialReferences), [&](const MaterialReference& r) {
        return r.category == category && column.compare(QLatin1String(r.column), Qt::CaseInsensitive) == 0;
    });
}

int categoryTerm(int category)
{
    for (const CategoryCaption& c : kCategoryTerms) {
        if (c.category == category)
            return c.term;
    }
    return 0;
}

QString whereUsedStatement(qint64 key)
{
    const QString k = sql::number(key);
    // UNION ALL needs the branches' columns to agree, so the MATERIAL branches give a typed null
    // quantity and the console branch a typed empty name.
    const QString quantity = QStringLiteral("cast(null as numeric(18,3))");
    QStringList parts;
    // QString::arg fills the lowest remaining marker: .arg(i) sets %1, the three strings set %2 to
    // %4 and the category sets %5. For i = 3 and key 7 the branch ends "where ID_UP_PR=7 and
    // ID_KATEGOR=1".
    for (size_t i = 0; i < std::size(kMaterialReferences); ++i) {
        const MaterialReference& r = kMaterialReferences[i];
        parts.append(QStringLiteral("select ID_MATERIAL, ID_KATEGOR, NAME_MAT, %1 as REF_PLACE, %2 as KOLVO from MATERIAL where %3=%4 and ID_KATEGOR=%5")
                         .arg(i)
                         .arg(quantity, QLatin1String(r.column), k)
                         .arg(r.category));
    }
    // Lists the owners the material is attached to: the referrer is the owning material o, and the
    // quantity comes from the DOP_MAT row.
    parts.append(QStringLiteral("select o.ID_MATERIAL, o.ID_KATEGOR, o.NAME_MAT, %1, cast(d.KOLVO as numeric(18,3)) from %2 d join MATERIAL o on o.ID_MATERIAL=d.%3 where d.%4=%5")
                     .arg(kAttachment)
                     .arg(QLatin1String(kAttachedMaterial.table), QLatin1String(kAttachmentOwner.column),
                          QLatin1String(kAttachedMaterial.column), k));
    // ID_CONSOLE fills the ID_MATERIAL column as the position number, and the name stays empty.
    // makeWhereUsedList names these rows through placeText.
    parts.append(QStringLiteral("select ID_CONSOLE, %1, cast('' as char(70)), %2, cast(KOLVO as numeric(18,3)) from %3 where %4=%5")
                     .arg(kConsoleCode)
                     .arg(kConsole)
                     .arg(QLatin1String(kConsoleMaterial.table), QLatin1String(kConsoleMaterial.column), k));
    // The ORDER BY uses column positions: category, then name, then the referrer's key.
    return parts.join(QStringLiteral(" union all ")) + QStringLiteral(" order by 2, 3, 1");
}

DataSet* makeWhereUsedList(const QString& connectionName, QObject* parent)
{
    auto* list = new DataSet(QStringLiteral("WhereUsed"), connectionName, parent);
    const auto integer = [](const DataSet& set, int row, const char* name) { return set.integer(row, set.fieldIndex(QLatin1String(name))); };
    // Each calculated field is computed per row from the fetched columns. A category whose term is
    // 0 shows an empty caption.
    list->addCalculatedField(QStringLiteral("name_kategor"), 70, [integer](const DataSet& set, int row) {
        const int term = categoryTerm(int(integer(set, row, "ID_KATEGOR")));
        return term ? i18n::term(term) : QString();
    });
    // Console rows have an empty NAME_MAT, so their name is the position's term, looked up from
    // the position number in ID_MATERIAL.
    list->addCalculatedField(QStringLiteral("name_ref"), 70, [integer](const DataSet& set, int row) {
        if (integer(set, row, "REF_PLACE") == kConsole)
            return placeText(kConsole, integer(set, row, "ID_MATERIAL"));
        return set.text(row, set.fieldIndex(QStringLiteral("NAME_MAT")));
    });
    // Console rows show term 23, the same term that captions category 49. Other rows show the
    // meaning of their place.
    list->addCalculatedField(QStringLiteral("name_use"), 70, [integer](const DataSet& set, int row) {
        const int place = int(integer(set, row, "REF_PLACE"));
        return place == kConsole ? i18n::term(23) : placeText(place, integer(set, row, "ID_MATERIAL"));
    });
    return list;
}

void setWhereUsedKey(DataSet& list, qint64 key)
{
    // Closing first leaves the list to be read anew by open() with the new key's statement.
    list.close();
    list.setStatement(whereUsedStatement(key));
}

QString placeText(int place, qint64 referrer)
{
    // Non-negative places index kMaterialReferences just as whereUsedStatement numbered them. An
    // index past the end, a console number outside 1 to 3, or another negative place gives an
    // empty text. For example, place -2 with referrer 2 gives term 122.
    if (place >= 0 && size_t(place) < std::size(kMaterialReferences))
        return i18n::term(kMaterialReferences[size_t(place)].meaningTerm);
    if (place == kAttachment)
        return i18n::term(64);
    if (place == kConsole && referrer >= 1 && referrer <= 3)
        return i18n::term(kFirstPositionTerm + int(referrer) - 1);
    return {};
}

} // namespace refs
