// The editor's side of sharing one catalog with other workstations: what the
// user saw when the editor opened, and what happens when a save finds that
// another workstation got there first. Nothing is written then, the window
// stays open with every entry as typed, and the message says what happened
// and what the next save will do.

#include "editors/EditorForm.h"

#include "app/Messages.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/SqlText.h"
#include "editors/NumberInput.h"
#include "editors/OpenedRow.h"
#include "i18n/Terms.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

RowBasis EditorForm::basisOf(const ListTarget& target) const
{
    RowBasis basis(target.table, target.keyColumn, m_key);
    const DataSet* list = target.list;
    if (!list || list->currentRow() < 0)
        return basis;
    for (const Field& field : m_fields) {
        if (!field.box->isHidden())
            basis.add(*list, field.kind == Kind::Name ? target.nameColumn : field.column);
    }
    for (const Group& group : m_groups) {
        if (!group.column.isEmpty() && !group.box->isHidden())
            basis.add(*list, group.column);
    }
    return basis;
}

void EditorForm::refused(const ListTarget& target, const catalogrule::Refusal& refusal)
{
    using Refused = catalogrule::Kind;
    switch (refusal.kind) {
    case Refused::None:
        return;
    case Refused::RowChanged:
        showChangedRow(target);
        return;
    case Refused::Conflict:
        // Another transaction wrote the same row at the same moment: for an update that
        // is a change made meanwhile, shown as such.
        if (m_new)
            app::showMessage(catalogrule::messageFor(refusal));
        else
            showChangedRow(target);
        return;
    case Refused::NameTaken:
        app::showMessage(i18n::term(73));
        if (m_refocusName)
            m_nameBox->setFocus();
        return;
    case Refused::ReferenceGone:
        for (Field& field : m_fields) {
            if (field.kind != Kind::Reference || field.box->isHidden() || !target.list
                || tableColumnOf(target.list->statement(), field.column) != refusal.column())
                continue;
            // The box empties, so the prompt asks for another choice and saving waits for it.
            app::showMessage(i18n::term(325) + QStringLiteral("\n") + field.label->text() + QStringLiteral(": ")
                             + field.box->text());
            field.box->clear();
            field.box->setFocus();
            return;
        }
        app::showMessage(i18n::term(325));
        return;
    case Refused::InUse:
        app::showMessage(catalogrule::messageFor(refusal));
        return;
    }
}

void EditorForm::showChangedRow(const ListTarget& target)
{
    // The list behind the editor shows the row as it is now.
    DataSet* list = target.list;
    bool listed = false;
    if (list) {
        list->close();
        list->open();
        listed = list->locate(target.keyColumn, m_key);
    }
    if (!listed) {
        if (!conflicts::rowExists(*app::windows().DataMod, target.table, target.keyColumn, m_key)) {
            app::showMessage(i18n::term(323) + QStringLiteral("\n\n") + i18n::term(324));
            offerAsNew();
            return;
        }
    }

    // The other workstation's values, for each field whose value differs from what the
    // user started from; the next save starts from them, so it overwrites them deliberately.
    QStringList changes;
    if (listed) {
        const RowBasis now = basisOf(target);
        auto line = [&](const QString& listField, const QString& caption) {
            const QString column = tableColumnOf(list->statement(), listField);
            if (now.conditionOf(column) != m_basis.conditionOf(column))
                changes << caption + QStringLiteral(": ") + shownValue(target, listField);
        };
        for (const Field& field : m_fields) {
            if (!field.box->isHidden())
                line(field.kind == Kind::Name ? target.nameColumn : field.column, field.label->text());
        }
        for (const Group& group : m_groups) {
            if (!group.column.isEmpty() && !group.box->isHidden())
                line(group.column, group.box->title());
        }
        m_basis = now;
    }
    app::showMessage(conflicts::changedText(320, changes));
}

QString EditorForm::shownValue(const ListTarget& target, const QString& listField) const
{
    const DataSet& list = *target.list;
    for (const Field& field : m_fields) {
        const QString column = field.kind == Kind::Name ? target.nameColumn : field.column;
        if (column.compare(listField, Qt::CaseInsensitive) != 0)
            continue;
        switch (field.kind) {
        case Kind::Name:
        case Kind::Whole:
            return list.fieldText(listField).trimmed();
        case Kind::Decimal:
            return editors::decimalText(list.fieldValue(listField).toDouble());
        case Kind::Reference:
            return list.fieldText(QLatin1String(field.pickerSpec.nameColumn)).trimmed();
        }
    }
    for (const Group& group : m_groups) {
        if (group.column.compare(listField, Qt::CaseInsensitive) != 0)
            continue;
        const qint64 value = list.fieldInteger(listField);
        for (const Choice& choice : group.choices) {
            if (choice.value == value)
                return choice.caption();
        }
        return sql::number(value);
    }
    return list.fieldText(listField).trimmed();
}

void EditorForm::offerAsNew()
{
    // The row is gone: the entries can only come back as a new material.
    m_new = true;
    m_key = 0;
    m_basis = RowBasis();
    controls::applyLook(*ftSave, controls::kSkyBlue, controls::kNavy);
    setWindowTitle(i18n::term(25) + m_captionSeparator + captionTail());
}
