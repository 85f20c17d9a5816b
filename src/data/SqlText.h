#pragma once
// The only places where values become SQL text. Every text value goes through
// sqlLiteral(); numbers are written from their parsed value, never as typed.

#include <QString>

namespace sql {

// 'text' with every single quote doubled: O'Brien -> 'O''Brien'.
QString literal(const QString& text);

// Whole numbers as decimal text.
QString number(qint64 value);

// A parsed decimal with a point as separator and no exponent, shortest form
// that keeps the value: 12.5 -> "12.5", 7 -> "7", 0.125 -> "0.125".
QString decimal(double value);

// The typed number with its first comma turned into a point; nothing else changes.
QString converttodot(const QString& text);

} // namespace sql
