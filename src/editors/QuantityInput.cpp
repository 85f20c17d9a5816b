#include "editors/QuantityInput.h"

#include "editors/NumberInput.h"

#include <QLocale>

#include <cmath>

namespace editors {

namespace {

constexpr int kPlaces = 3;
constexpr int kWholeDigits = 15;

bool allDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> quantitySql(const QString& text)
{
    // The locale decides what is a number at all (its separator, no group
    // separators, no inf or nan) ...
    if (!parseDecimal(text))
        return std::nullopt;
    // ... and the digits themselves go into the statement, so the stored
    // value is exactly the typed one (no detour through floating point).
    QString rest = text.trimmed();
    QString sign;
    if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+'))) {
        if (rest.front() == QLatin1Char('-'))
            sign = QStringLiteral("-");
        rest.remove(0, 1);
    }
    const QString point = QLocale().decimalPoint();
    const qsizetype at = rest.indexOf(point);
    QString whole = at < 0 ? rest : rest.left(at);
    const QString places = at < 0 ? QString() : rest.mid(at + point.size());
    if (!allDigits(whole) || !allDigits(places) || (whole.isEmpty() && places.isEmpty()))
        return std::nullopt; // an exponent or anything else but plain digits
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole.size() > kWholeDigits || places.size() > kPlaces)
        return std::nullopt;
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return sign + whole + (places.isEmpty() ? QString() : QLatin1Char('.') + places);
}

QString quantityText(double stored)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const double rounded = std::round(stored * 1000.0) / 1000.0;
    QString text = locale.toString(rounded, 'f', kPlaces);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace editors
