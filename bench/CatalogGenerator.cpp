/*
 * Fills a catalog with generated rows in one transaction: two producers, the materials of each
 * category in kShares order, additional materials linking owners to kinds, and four opening ranges
 * per fitting, then restarts the sequences. Each category's materials go in through one
 * server-side execute block that loops over a contiguous key range. The ranges map keeps each
 * category's first key and count, so later categories and later tables can point into earlier
 * ones. A category must therefore come after every category it refers to, which the order in
 * kShares keeps. On any failure it returns false with the message and leaves the transaction
 * uncommitted.
 */
#include "CatalogGenerator.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <vector>

namespace {

// perHundredThousand is the category's count per 100,000 materials; the entries of kShares add up
// to exactly 100,000.
struct Share {
    int category;
    int perHundredThousand;
};

// How 100,000 materials spread over the categories.
const std::vector<Share> kShares = {
    {4, 4000}, {5, 9000}, {6, 6000}, {16, 2000}, {17, 4000}, {7, 5000}, {8, 5000}, {9, 5000},
    {10, 5000}, {11, 3000}, {14, 3000}, {1, 8000}, {2, 8000}, {3, 8000}, {12, 3000}, {13, 6000},
    {15, 2000}, {18, 6000}, {19, 3000}, {22, 2000}, {26, 1000}, {27, 1000}, {28, 1000},
};

// Runs one statement on the connection. On failure it writes the driver's message plus the first
// 300 characters of the statement into *error, so error must not be null.
bool run(QSqlDatabase& db, const QString& statement, QString* error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError().text() + QStringLiteral("\n") + statement.left(300);
    return false;
}

// The reference columns a category fills, and the category each one points to.
std::map<QString, int> referencesOf(int category)
{
    // The column names must match entries of the names list in generateCatalog, which finds each
    // column's position by text. Every target category here comes earlier in kShares than the
    // category that refers to it.
    switch (category) {
    case 1: return {{"ID_USILITEL", 4}, {"ID_UP_PR", 5}, {"ID_UP_ST", 5}, {"ID_SHURUP", 17}, {"ID_KAPELNIC", 16}};
    case 2:
    case 3: return {{"ID_USILITEL", 4}, {"ID_UP_PR", 5}, {"ID_UP_ST", 5}, {"ID_SHURUP", 17}};
    case 12: return {{"ID_USILITEL", 10}, {"ID_UP_PR", 10}, {"ID_UP_ST", 10}, {"ID_SHURUP", 10}};
    case 13: return {{"ID_SHURUP", 17}};
    case 18:
    case 19: return {{"ID_SHTAPIK", 6}};
    case 22: return {{"ID_UPLOTNENIE", 5}};
    default: return {};
    }
}

} // namespace

bool generateCatalog(const QString& connectionName, int materials, QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(connectionName);
    // All inserts share this transaction. The early returns below leave it uncommitted, so nothing
    // is committed unless every step succeeds.
    if (!db.transaction()) {
        *error = db.lastError().text();
        return false;
    }
    // Two producers for the fittings.
    if (!run(db, "insert into PROIZVODIT_OTKR values (1, 'Brandt Beschlag', 'bench')", error)
        || !run(db, "insert into PROIZVODIT_OTKR values (2, 'Nordhaus Fittings', 'bench')", error))
        return false;

    // Example with materials = 100000: category 4 gets keys 1..4000 ({1, 4000}), then category 5
    // gets {4001, 9000}.
    std::map<int, std::pair<int, int>> ranges; // category -> first key, count
    int next = 1;
    for (const Share& share : kShares) {
        // The product is taken in 64 bits so that a large materials cannot overflow int; the
        // division floors. With materials = 50, category 26 gives 50*1000/100000 = 0, raised to 1,
        // so small runs can exceed the total asked for.
        const int count = std::max(1, int(qint64(materials) * share.perHundredThousand / 100000));
        ranges[share.category] = {next, count};
        // The 25 values are positional, in the order of names, and each defaults to the literal 0.
        QString columns[25] = {};
        const QStringList names = {"ID_MATERIAL", "ID_KATEGOR", "ID_PROIZVODIT_OTKR", "ID_USILITEL", "ID_UP_PR",
                                   "ID_UP_ST", "ID_SHURUP", "ID_KAPELNIC", "ID_SHTAPIK", "ID_UPLOTNENIE", "NAME_MAT",
                                   "R3", "R4", "R5", "KOL_SHR_PM", "PS", "PP", "PPU", "VYVIS", "VYVIS_POROG",
                                   "SEBEST", "STOIM", "TYPE_VALUTA", "ID_PROG", "ID_SOVMEST"};
        for (int c = 0; c < 25; ++c)
            columns[c] = QStringLiteral("0");
        // :k is the key and :i the zero-based index within the category, both variables of the
        // execute block below. :cat is the category, so a name reads for example 'Material
        // 5-000042'.
        columns[0] = QStringLiteral(":k");
        columns[1] = QString::number(share.category);
        columns[10] = QStringLiteral("'Material ' || :cat || '-' || lpad(:i, 6, '0')");
        columns[11] = QStringLiteral("mod(:i, 90) + 40");
        columns[12] = QStringLiteral("mod(:i, 30) + 20");
        columns[14] = QStringLiteral("mod(:i, 400)");
        columns[15] = QStringLiteral("3.5");
        columns[16] = QStringLiteral("mod(:i, 7) * 0.5");
        columns[20] = QStringLiteral("mod(:i, 1000) * 0.125");
        columns[21] = QStringLiteral("mod(:i, 1000) * 0.175");
        columns[22] = QStringLiteral("mod(:i, 2) + 1");
        columns[23] = QStringLiteral("'bench'");
        columns[24] = QStringLiteral("mod(:i, 5)");
        // Column 2 is ID_PROIZVODIT_OTKR, so these materials alternate between producers 1 and 2,
        // which are inserted above.
        if (share.category == 13)
            columns[2] = QStringLiteral("mod(:i, 2) + 1");
        // These special cases write literal keys that do not come from ranges. Reference columns
        // set by the loop below overwrite them.
        if (share.category == 27)
            columns[6] = QStringLiteral("mod(:i, 2) + 5");
        if (share.category == 28) {
            columns[2] = QStringLiteral("mod(:i, 2) + 1");
            columns[3] = QStringLiteral("mod(:i, 2) + 1");
        }
        if (share.category == 3)
            columns[8] = QStringLiteral("mod(:i, 2) + 1");
        for (const auto& [column, target] : referencesOf(share.category)) {
            const auto [first, n] = ranges.at(target);
            // Example: category 1's ID_USILITEL targets category 4, {1, 4000}, and becomes "1 +
            // mod(:i, 50)". Only the first min(count, 50) materials of a target are ever referred
            // to.
            columns[names.indexOf(column)] = QStringLiteral("%1 + mod(:i, %2)").arg(first).arg(std::min(n, 50));
        }
        QString values;
        for (int c = 0; c < 25; ++c)
            values += (c ? QStringLiteral(", ") : QString()) + columns[c];
        // The placeholders fill in order: category, count, first key, then the value list. The
        // value list goes last, once no other placeholder is left in the text.
        const QString block = QStringLiteral(
            "execute block as declare i integer = 0; declare k integer; declare cat integer = %1; begin "
            "while (i < %2) do begin k = %3 + i; insert into MATERIAL values (%4); i = i + 1; end end")
            .arg(share.category).arg(count).arg(next).arg(values);
        if (!run(db, block, error))
            return false;
        // Advancing next keeps the key ranges contiguous and non-overlapping across categories.
        next += count;
    }

    // Additional materials: every owner gets one of each kind its sub-lists show.
    const std::map<int, std::vector<int>> kinds = {
        {2, {10, 17}}, {11, {17}}, {12, {10, 17}}, {15, {10, 7, 8, 17, 11, 14}}, {22, {10, 17, 7}}, {18, {9, 10}}};
    // DOP_MAT keys run contiguously across all owner and kind pairs, count rows per pair.
    int dopKey = 1;
    for (const auto& [owner, attached] : kinds) {
        const auto [first, count] = ranges.at(owner);
        for (int kind : attached) {
            const auto [kindFirst, kindCount] = ranges.at(kind);
            // Each owner material first + i gets one row pointing to kindFirst + mod(i*7,
            // kindCount), which spreads over the whole kind. Example: kind count 5000, i = 1000
            // gives kindFirst + 2000.
            const QString block = QStringLiteral(
                "execute block as declare i integer = 0; begin while (i < %1) do begin "
                "insert into DOP_MAT values (%2 + :i, %3 + :i, %4 + mod(:i * 7, %5), mod(:i, 5) + 1, 'bench'); "
                "i = i + 1; end end").arg(count).arg(dopKey).arg(first).arg(kindFirst).arg(kindCount);
            if (!run(db, block, error))
                return false;
            dopKey += count;
        }
    }
    // Opening ranges: four per fitting.
    const auto [fittingFirst, fittingCount] = ranges.at(13);
    // Rows are keyed from 1, and i / 4 ties each group of four consecutive rows to one fitting.
    // mod(:i, 4) gives the four spans 400-700, 700-1000, 1000-1300 and 1300-1600.
    const QString block = QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < %1) do begin "
        "insert into DIAPAZON_OTKR values (:i + 1, %2 + :i / 4, 400 + mod(:i, 4) * 300, 700 + mod(:i, 4) * 300, "
        "400, 1200, mod(:i, 8) + 1, mod(:i, 3) + 1, 'bench'); i = i + 1; end end")
        .arg(fittingCount * 4).arg(fittingFirst);
    if (!run(db, block, error))
        return false;
    // All four sequences restart at the same value, next + dopKey + fittingCount*4. This is above
    // every key generated in any of the four tables, since next is at least 24 and there are only
    // two producers.
    for (const QString& sequence : {"GEN_MATERIAL", "GEN_DOP_MAT", "GEN_DIAPAZON_OTKR", "GEN_PROIZVODIT_OTKR"}) {
        if (!run(db, QStringLiteral("alter sequence %1 restart with %2").arg(sequence).arg(next + dopKey + fittingCount * 4), error))
            return false;
    }
    if (!db.commit()) {
        *error = db.lastError().text();
        return false;
    }
    return true;
}
