/*
 * Converts between box text and numbers: decimals through the default locale, whole numbers as
 * base-10 integers with an optional sign.
 */
#include "editors/NumberInput.h"

#include <QLocale>

#include <cmath>

namespace editors {

std::optional<double> parseDecimal(const QString& text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    // A parse that succeeds but gives an infinite or NaN value counts as no number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> parseWhole(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString decimalText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace editors
