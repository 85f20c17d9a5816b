/*
 * Holds the declared SQL type of each number column of the catalog in one fixed table, and checks
 * whether a double fits that type. numberColumn searches the table by case-insensitive table and
 * column name. The NumberColumn it returns applies, in holds(), either a whole-number range
 * (SMALLINT, INTEGER) or a NUMERIC's digits before the point and its scale.
 */
#include "data/NumberColumns.h"

#include <cmath>
#include <limits>

namespace catalog {

namespace {

using Type = NumberColumn::Type;

struct Entry {
    const char* table;
    const char* column;
    NumberColumn type;
};

constexpr NumberColumn kSmallInt{Type::SmallInt};
constexpr NumberColumn kInteger{Type::Integer};
// NUMERIC(18,1) keeps 17 digits before the point and one after it.
constexpr NumberColumn kLength{Type::Numeric, 18, 1}; // allowances, mm
// NUMERIC(18,3) keeps 15 digits before the point and three after it.
constexpr NumberColumn kAmount{Type::Numeric, 18, 3}; // prices, quantities

// As db/schema.sql declares them (the schema test compares the two).
constexpr Entry kColumns[] = {
    {"MATERIAL", "ID_MATERIAL", kInteger},
    {"MATERIAL", "ID_KATEGOR", kInteger},
    {"MATERIAL", "ID_PROIZVODIT_OTKR", kInteger},
    {"MATERIAL", "ID_USILITEL", kInteger},
    {"MATERIAL", "ID_UP_PR", kInteger},
    {"MATERIAL", "ID_UP_ST", kInteger},
    {"MATERIAL", "ID_SHURUP", kInteger},
    {"MATERIAL", "ID_KAPELNIC", kInteger},
    {"MATERIAL", "ID_SHTAPIK", kInteger},
    {"MATERIAL", "ID_UPLOTNENIE", kInteger},
    {"MATERIAL", "R3", kSmallInt},
    {"MATERIAL", "R4", kSmallInt},
    {"MATERIAL", "R5", kSmallInt},
    {"MATERIAL", "KOL_SHR_PM", kInteger},
    {"MATERIAL", "PS", kLength},
    {"MATERIAL", "PP", kLength},
    {"MATERIAL", "PPU", kLength},
    {"MATERIAL", "VYVIS", kLength},
    {"MATERIAL", "VYVIS_POROG", kLength},
    {"MATERIAL", "SEBEST", kAmount},
    {"MATERIAL", "STOIM", kAmount},
    {"MATERIAL", "TYPE_VALUTA", kSmallInt},
    {"MATERIAL", "ID_SOVMEST", kInteger},
    {"DOP_MAT", "ID_DOP_MAT", kInteger},
    {"DOP_MAT", "ID_MATERIAL", kInteger},
    {"DOP_MAT", "ID_MAT_DOPOL", kInteger},
    {"DOP_MAT", "KOLVO", kAmount},
    {"DIAPAZON_OTKR", "ID_DIAPAZON_OTKR", kInteger},
    {"DIAPAZON_OTKR", "ID_MATERIAL", kInteger},
    {"DIAPAZON_OTKR", "VISOTA_OT", kSmallInt},
    {"DIAPAZON_OTKR", "VISOTA_DO", kSmallInt},
    {"DIAPAZON_OTKR", "SHIRINA_OT", kSmallInt},
    {"DIAPAZON_OTKR", "SHIRINA_DO", kSmallInt},
    {"DIAPAZON_OTKR", "TIP_OTKR", kSmallInt},
    {"DIAPAZON_OTKR", "KOLVO", kInteger},
    {"PROIZVODIT_OTKR", "ID_PROIZVODIT_OTKR", kInteger},
    {"CONSOLE", "ID_CONSOLE", kInteger},
    {"CONSOLE", "ID_MATERIAL", kInteger},
    {"CONSOLE", "KOLVO", kAmount},
    {"CONSOLE", "DOPUSK", kSmallInt},
};

} // namespace

qint64 NumberColumn::minimum() const
{
    // SMALLINT gives -32768 to 32767; INTEGER and NUMERIC both report the 32-bit range, which
    // holds() only uses for the whole-number types.
    return type == Type::SmallInt ? std::numeric_limits<qint16>::min() : std::numeric_limits<qint32>::min();
}

qint64 NumberColumn::maximum() const
{
    return type == Type::SmallInt ? std::numeric_limits<qint16>::max() : std::numeric_limits<qint32>::max();
}

bool NumberColumn::holds(double value) const
{
    if (!std::isfinite(value))
        return false;
    // E.g. 12.5 fails for SMALLINT as a fraction, and 40000 fails its range but fits INTEGER.
    if (type != Type::Numeric)
        return value == std::trunc(value) && value >= double(minimum()) && value <= double(maximum());
    // For NUMERIC(18,3), integerDigits() is 15, so any magnitude of 10^15 or more is refused.
    if (std::fabs(value) >= std::pow(10.0, integerDigits()))
        return false;
    // Places beyond the scale would be rounded away by the database.
    const double unit = std::pow(10.0, scale);
    // E.g. scale 1: 12.3 × 10 rounds to 123 and back to 12.3, so it fits; 12.34 × 10 also rounds
    // to 123, and 12.3 ≠ 12.34, so it is refused.
    return std::round(value * unit) / unit == value;
}

std::optional<NumberColumn> numberColumn(const QString& table, const QString& column)
{
    // Both names must match: KOLVO is NUMERIC in DOP_MAT and CONSOLE but INTEGER in DIAPAZON_OTKR.
    for (const Entry& entry : kColumns) {
        if (table.compare(QLatin1String(entry.table), Qt::CaseInsensitive) == 0
            && column.compare(QLatin1String(entry.column), Qt::CaseInsensitive) == 0)
            return entry.type;
    }
    return std::nullopt;
}

} // namespace catalog
