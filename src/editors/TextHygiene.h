#pragma once
// Names are one line of at most so many characters. Text pasted from other
// programs brings tabs and line breaks that would break every one-line list,
// and a limit counted in UTF-16 units cuts an emoji in half, which the catalog
// then stores as "?". This keeps an edit box clean as the user types or pastes.

#include <QString>

class QLineEdit;

namespace editors {

// Control characters (tabs, line breaks, ...) become blanks, and then the text
// is trimmed; at most `limit` characters (0: no limit), where a character
// outside the basic plane counts once and is never split.
QString cleanLine(const QString& text, int limit);

// Applies cleanLine() to every edit the user makes in the box. Text the
// program sets is left alone; typed blanks are kept (trimming only happens
// when control characters were replaced, as on a paste).
void keepClean(QLineEdit* box, int limit);

} // namespace editors
