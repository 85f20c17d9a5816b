/*
 * Both entry points share the same two helpers. cleanLine returns a cleaned copy, and keepClean
 * rewrites the box after each edit the user makes.
 */
#include "editors/TextHygiene.h"

#include <QLineEdit>

namespace editors {

namespace {

// Blanks for control characters; true when there were any.
bool blankControls(QString& text)
{
    bool changed = false;
    for (QChar& c : text) {
        // Line and paragraph separators are not in the Other_Control category, so they are matched
        // by value.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            c = QLatin1Char(' ');
            changed = true;
        }
    }
    return changed;
}

// The first `limit` characters, a surrogate pair counting as one.
QString firstCharacters(const QString& text, int limit)
{
    if (limit <= 0)
        return text;
    qsizetype units = 0;
    // Example with "a😀b" and a limit of 2: 'a' adds 1 unit and the pair adds 2, so left(3) keeps
    // "a😀". A lone surrogate counts as one character.
    for (int characters = 0; units < text.size() && characters < limit; ++characters)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size() && text.at(units + 1).isLowSurrogate()) ? 2 : 1;
    return text.left(units);
}

} // namespace

QString cleanLine(const QString& text, int limit)
{
    QString result = text;
    blankControls(result);
    return firstCharacters(result.trimmed(), limit);
}

void keepClean(QLineEdit* box, int limit)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box, limit](const QString& edited) {
        QString text = edited;
        if (blankControls(text))
            text = text.trimmed();
        text = firstCharacters(text, limit);
        // setText resets the cursor and the undo history, so an edit that needed no change is left
        // alone.
        if (text == edited)
            return;
        // The cleaned text can be shorter than the edit, so the cursor is clamped to the new
        // length.
        const int cursor = qMin<int>(box->cursorPosition(), int(text.size()));
        box->setText(text);
        box->setCursorPosition(cursor);
    });
}

} // namespace editors
