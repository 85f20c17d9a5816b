/*
 * Adds a search box above the shared grid and feeds its text to the grid model's filter, which is
 * limited to the name column. The catalog data set is made and bound on the first prepare only.
 * Every prepare resets sorting and filtering, empties the box, reopens the list so it reads
 * current data, and readies the filter. A key filter on the box moves Down and Page Down into the
 * grid and makes Enter act as Go to.
 */
#include "finding/TfrmFindMaterial.h"

#include "data/CatalogSearch.h"
#include "data/DataMod.h"
#include "data/GridModel.h"
#include "frames/DataGrid.h"
#include "i18n/Terms.h"

#include <QKeyEvent>
#include <QLineEdit>

TfrmFindMaterial::TfrmFindMaterial(QWidget* parent) : FindingWindow("frmFindMaterial", parent)
{
    eFIND = new QLineEdit(this);
    eFIND->setObjectName(QStringLiteral("eFIND"));
    eFIND->setClearButtonEnabled(true);
    // The window's eventFilter sees the box's key presses before the box does.
    eFIND->installEventFilter(this);
    addTopWidget(eFIND);
    // Tab leads from the box straight into the grid.
    setTabOrder(eFIND, DBGrid1);
    connect(eFIND, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (GridModel* model = DBGrid1->gridModel())
            model->setFilterText(text);
    });
}

void TfrmFindMaterial::prepare(TDataMod& data)
{
    if (!m_list) {
        m_list = catalogsearch::makeCatalogList(data.connectionName(), this);
        bindList(m_list, catalogsearch::columns(), 0);
        // Index 0 is the same column that bindList stretches.
        DBGrid1->gridModel()->setFilterColumns({0}); // the name alone
    }
    DBGrid1->resetArrangement();
    // Clearing the box emits textChanged with empty text, so the model's filter is emptied as
    // well.
    eFIND->clear();
    applyTexts();
    // Closing first makes open read the catalog again even when the list is already open.
    m_list->close();
    m_list->open();
    DBGrid1->gridModel()->prepareFilter();
    eFIND->setFocus();
}

void TfrmFindMaterial::applyTexts()
{
    setWindowTitle(i18n::term(381));
    eFIND->setPlaceholderText(i18n::term(390));
    // Before the first prepare there is no list to label, so only the title and the placeholder
    // are set.
    if (!m_list)
        return;
    m_list->setDisplayLabel(QStringLiteral("NAME_MAT"), i18n::term(58));
    m_list->setDisplayLabel(QStringLiteral("name_kategor"), i18n::term(158));
    m_list->setDisplayLabel(QStringLiteral("SEBEST"), i18n::term(33));
    m_list->setDisplayLabel(QStringLiteral("STOIM"), i18n::term(34));
    m_list->setDisplayLabel(QStringLiteral("name_valuta"), i18n::term(135));
    DBGrid1->refreshHeaders();
}

qint64 TfrmFindMaterial::destinationKey() const
{
    // Gives 0 while no list has been made.
    return m_list ? m_list->fieldInteger(QStringLiteral("ID_MATERIAL")) : 0;
}

bool TfrmFindMaterial::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == eFIND && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            DBGrid1->setFocus(Qt::TabFocusReason);
            // Returning true consumes the key, so the box does not also handle it.
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ftGoToClick(); // the first material found, or the one walked to
            return true;
        default:
            break;
        }
    }
    return FindingWindow::eventFilter(watched, event);
}
