/*
 * Lists what refers to one material through a where-used data set that is made and bound on the
 * first prepare. Later prepares only change the key. prepare stores the name for the title, resets
 * sorting and filtering, sets the key and then opens the list. After confirmation the caller reads
 * destinationIsConsole or destinationKey from the current row.
 */
#include "finding/TfrmWhereUsed.h"

#include "data/DataMod.h"
#include "data/References.h"
#include "frames/DataGrid.h"
#include "i18n/Terms.h"

TfrmWhereUsed::TfrmWhereUsed(QWidget* parent) : FindingWindow("frmWhereUsed", parent) {}

void TfrmWhereUsed::prepare(TDataMod& data, qint64 key, const QString& name)
{
    if (!m_list) {
        m_list = refs::makeWhereUsedList(data.connectionName(), this);
        // The 1 stretches name_ref, the second of these columns.
        bindList(m_list, {QStringLiteral("name_kategor"), QStringLiteral("name_ref"), QStringLiteral("name_use"),
                          QStringLiteral("KOLVO")},
                 1);
    }
    // The name is stored before applyTexts, so the title names this material.
    m_name = name;
    DBGrid1->resetArrangement();
    refs::setWhereUsedKey(*m_list, key);
    applyTexts();
    m_list->open();
}

void TfrmWhereUsed::applyTexts()
{
    setWindowTitle(i18n::term(391).arg(m_name));
    if (!m_list)
        return;
    m_list->setDisplayLabel(QStringLiteral("name_kategor"), i18n::term(158));
    m_list->setDisplayLabel(QStringLiteral("name_ref"), i18n::term(58));
    m_list->setDisplayLabel(QStringLiteral("name_use"), i18n::term(387));
    m_list->setDisplayLabel(QStringLiteral("KOLVO"), i18n::term(63));
    DBGrid1->refreshHeaders();
}

bool TfrmWhereUsed::destinationIsConsole() const
{
    // False when there is no list, so the caller goes to a material instead.
    return m_list && m_list->fieldInteger(QStringLiteral("REF_PLACE")) == refs::kConsole;
}

qint64 TfrmWhereUsed::destinationKey() const
{
    return m_list ? m_list->fieldInteger(QStringLiteral("ID_MATERIAL")) : 0;
}
