#pragma once
// A dialog that changes one row of a list remembers what the row held when the dialog
// opened, for the columns its save writes. The save then writes only while the row still
// holds that; when another workstation changed or deleted the row meanwhile, nothing is
// written, the user is told (with the other values), the list behind shows the row as it
// is now, and the dialog keeps the typing. The next save starts from the values now shown,
// so it replaces them deliberately.
//
// A dialog holds one for its table, opens it on the list's current row when it shows the
// row, and saves through it:
//     conflicts::OpenedRow m_opened{QStringLiteral("CONSOLE"), QStringLiteral("ID_CONSOLE")};
//     m_opened.open(*list, {{QStringLiteral("DOPUSK"), caption}});
//     if (m_opened.save(*data, updateStatement()) == conflicts::OpenedRow::Outcome::Saved) ...

#include "data/CatalogRules.h"
#include "data/RowBasis.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DataSet;
class TDataMod;

namespace conflicts {

// The message about a save refused because the row changed meanwhile: what happened
// (term happened), the other workstation's values, one "caption: value" line each (none
// when none of the written values differs), and, when the entries are kept, what the next
// save does.
QString changedText(int happened, const QStringList& otherValues, bool entriesKept = true);

// Whether the table still has a row with the key (read now, outside any list).
bool rowExists(TDataMod& data, const QString& table, const QString& keyColumn, qint64 key);

class OpenedRow {
public:
    // What becomes of the user's entries when a save is refused.
    enum class Entries {
        Kept,               // they stay in the dialog; a deleted row cannot take them back
        KeptAddedWhenGone,  // they stay; when the row was deleted, the next save adds it again
        None,               // a choice made in a picker: there is nothing to keep
    };
    enum class Outcome {
        Saved,
        Changed, // refused: changed meanwhile; the user was told, the list shows the row as it is
        Gone,    // refused: deleted meanwhile; the user was told
        Failed,  // refused for another reason or failed; the user was told
    };

    // One column the save writes: the list's field, the caption the user knows it by, and
    // how its value is shown (null: the field's text).
    struct Column {
        QString field;
        QString caption;
        std::function<QString(const DataSet&)> shown = {};
    };

    OpenedRow() = default;
    OpenedRow(QString table, QString keyColumn, Entries entries = Entries::Kept);

    // Remembers the list's current row: its key and the columns' values.
    void open(DataSet& list, QList<Column> columns);
    // Also a whole-number column of the row that the list does not show, as read by key.
    void alsoHolds(const QString& column, qint64 value) { m_basis.addValue(column, value); }
    qint64 key() const { return m_basis.key(); }

    // Runs the update so that it writes only while the row holds what the user saw.
    Outcome save(TDataMod& data, const QString& statement);

private:
    Outcome showRowNow(TDataMod& data);

    QString m_table;
    QString m_keyColumn;
    Entries m_entries = Entries::Kept;
    DataSet* m_list = nullptr;
    QList<Column> m_columns;
    RowBasis m_basis;
};

} // namespace conflicts
