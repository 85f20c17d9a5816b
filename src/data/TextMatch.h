#pragma once
// How a typed search text matches what a list shows: a shown text matches when
// it contains the typed text, case and accents ignored ("rehau" finds
// "REHAU", "cafe" finds "Café", "елка" finds "Ёлка"). Both sides are folded
// the same way and then compared exactly.

#include <QString>
#include <QStringView>

namespace textmatch {

// Lower case without accents: every letter is reduced to its base letter and
// combining marks are dropped.
QString fold(QStringView text);

// Appends the folded text (cheaper than fold() when building a long text).
void appendFolded(QString& to, QStringView text);

// True when the folded needle occurs in the text.
bool contains(QStringView text, QStringView foldedNeedle);

} // namespace textmatch
