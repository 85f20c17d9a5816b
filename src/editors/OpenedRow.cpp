/*
 * Carries out the conflict-checked update of one row. open() records the key and the written
 * columns' values as a RowBasis, and save() runs the statement against that basis. When the row
 * changed meanwhile, showRowNow() reloads the list, reports a deleted row or the values that now
 * differ, and records the basis again. The next save then starts from what is now shown.
 */
#include "editors/OpenedRow.h"

#include "app/Messages.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/SqlText.h"
#include "i18n/Terms.h"

namespace conflicts {

namespace {

// Texts of a dialog's row, which is not a material.
constexpr int kEntryChanged = 328;
constexpr int kEntryDeleted = 329;
constexpr int kSaveAddsAgain = 330;

} // namespace

QString changedText(int happened, const QStringList& otherValues, bool entriesKept)
{
    QString text = i18n::term(happened);
    if (!otherValues.isEmpty())
        text += QStringLiteral("\n\n") + i18n::term(321) + QStringLiteral("\n") + otherValues.join(QLatin1Char('\n'));
    if (entriesKept)
        text += QStringLiteral("\n\n") + i18n::term(322);
    return text;
}

bool rowExists(TDataMod& data, const QString& table, const QString& keyColumn, qint64 key)
{
    return data
        .singleValue(QStringLiteral("select 1 from ") + table + QStringLiteral(" where ") + keyColumn
                     + QStringLiteral("=") + sql::number(key))
        .isValid();
}

OpenedRow::OpenedRow(QString table, QString keyColumn, Entries entries)
    : m_table(std::move(table)), m_keyColumn(std::move(keyColumn)), m_entries(entries)
{
}

void OpenedRow::open(DataSet& list, QList<Column> columns)
{
    m_list = &list;
    m_columns = std::move(columns);
    // With no current row, the basis gets key 0.
    m_basis = RowBasis(m_table, m_keyColumn, list.currentRow() < 0 ? 0 : list.fieldInteger(m_keyColumn));
    for (const Column& column : m_columns)
        m_basis.add(list, column.field);
}

OpenedRow::Outcome OpenedRow::save(TDataMod& data, const QString& statement)
{
    const TDataMod::WriteResult result = data.runChecked({statement}, &m_basis);
    if (result.saved)
        return Outcome::Saved;
    switch (result.refusal.kind) {
    case catalogrule::Kind::RowChanged:
    case catalogrule::Kind::Conflict: // written elsewhere at the same moment: a change made meanwhile
        return showRowNow(data);
    case catalogrule::Kind::None: // reported by the runner
        return Outcome::Failed;
    default:
        app::showMessage(catalogrule::messageFor(result.refusal));
        return Outcome::Failed;
    }
}

OpenedRow::Outcome OpenedRow::showRowNow(TDataMod& data)
{
    const qint64 key = m_basis.key();
    bool listed = false;
    if (m_list) {
        m_list->close();
        m_list->open();
        // Closing and opening the list rereads it, so the located row holds the other
        // workstation's values.
        listed = m_list->locate(m_keyColumn, key);
    }
    // A row absent from the reloaded list is still looked up in the table before it is reported as
    // deleted.
    if (!listed && !rowExists(data, m_table, m_keyColumn, key)) {
        QString text = i18n::term(kEntryDeleted);
        if (m_entries == Entries::KeptAddedWhenGone)
            text += QStringLiteral("\n\n") + i18n::term(kSaveAddsAgain);
        app::showMessage(text);
        return Outcome::Gone;
    }
    // The other workstation's values of the columns that differ from what the user started from.
    QStringList otherValues;
    // When the row exists but is not listed, the basis stays unchanged and the message names no
    // values.
    if (listed) {
        // The old basis is copied before open() replaces it. Comparing each column's condition
        // before and after keeps only the columns whose stored value differs.
        const RowBasis before = m_basis;
        open(*m_list, m_columns);
        for (const Column& column : m_columns) {
            const QString tableColumn = tableColumnOf(m_list->statement(), column.field);
            if (m_basis.conditionOf(tableColumn) != before.conditionOf(tableColumn))
                otherValues << column.caption + QStringLiteral(": ")
                        + (column.shown ? column.shown(*m_list) : m_list->fieldText(column.field).trimmed());
        }
    }
    // With Entries::None, the line about kept entries is left out, since a picker choice leaves
    // nothing to keep.
    app::showMessage(changedText(kEntryChanged, otherValues, m_entries != Entries::None));
    return Outcome::Changed;
}

} // namespace conflicts
