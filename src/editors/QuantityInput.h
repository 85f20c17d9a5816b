#pragma once
// The quantity of an attached material as the user types it and as DOP_MAT
// keeps it (a decimal of 18 digits, three of them after the point).

#include <QString>

#include <optional>

namespace editors {

// The quantity as SQL text (a point, no exponent, the digits as typed), or
// nothing when the text is not a plain decimal in the user's locale or the
// column cannot hold it exactly: a group separator, more than three places,
// more than fifteen places before the separator, inf or nan are refused.
std::optional<QString> quantitySql(const QString& text);

// A stored quantity as the user would type it: the locale's separator, three
// places at most and no trailing zeros.
QString quantityText(double stored);

} // namespace editors
