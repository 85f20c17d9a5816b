#pragma once
// Numbers as the user types them into an editor's boxes. Decimals follow the
// user's locale (its decimal separator; group separators are refused, so
// "1.000" under a comma locale is not silently a thousand); whole numbers are
// plain digits with an optional sign.

#include <QString>

#include <optional>

namespace editors {

// The decimal in the text (trimmed), or nothing when it is not one; never
// infinite or NaN, so whatever passes can go into a statement.
std::optional<double> parseDecimal(const QString& text);

// The whole number in the text (trimmed), or nothing when it is not one.
// Its column decides how large it may be; this only reads it.
std::optional<qint64> parseWhole(const QString& text);

// A stored decimal as the user would type it: the locale's separator, no
// group separators, as few places as keep the value.
QString decimalText(double value);

} // namespace editors
