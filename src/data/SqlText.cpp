/*
 * Turns values into SQL text: text is quoted with its quotes doubled, whole numbers are written
 * plainly, and decimals use the C locale's shortest form with a point.
 */
#include "data/SqlText.h"

#include <QLocale>

namespace sql {

QString literal(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString number(qint64 value)
{
    return QString::number(value);
}

QString decimal(double value)
{
    // The C locale always writes a point and no group separators.
    QString text = QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
    // Negative zero would otherwise print as "-0". It is written as "0" so that both zeros give
    // the same text.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString converttodot(const QString& text)
{
    QString result = text;
    const qsizetype comma = result.indexOf(QLatin1Char(','));
    if (comma >= 0)
        result[comma] = QLatin1Char('.');
    return result;
}

} // namespace sql
