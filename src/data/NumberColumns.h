#pragma once
// The number columns of the catalog's five tables with the types the schema
// gives them. A value typed into a box must fit its column before it goes
// into a statement: the database would refuse a size over 32767 in a SMALLINT,
// and it would round away the places a NUMERIC does not keep.

#include <QString>

#include <optional>

namespace catalog {

struct NumberColumn {
    enum class Type { SmallInt, Integer, Numeric };
    Type type = Type::Integer;
    int precision = 0; // NUMERIC(precision, scale)
    int scale = 0;

    // The whole numbers the column holds (SMALLINT, INTEGER).
    qint64 minimum() const;
    qint64 maximum() const;
    // The digits a NUMERIC keeps before its decimal point.
    int integerDigits() const { return precision - scale; }
    // Whether the value fits: a whole number in range, or a decimal with at
    // most integerDigits() before and scale places after the point.
    bool holds(double value) const;
};

// The column's type; nothing for a column that holds no number (or is unknown).
std::optional<NumberColumn> numberColumn(const QString& table, const QString& column);

} // namespace catalog
