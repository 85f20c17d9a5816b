/*
 * Carries out the main window's two finding commands. Each shows a modal window that is made on
 * first use and then reused, and on confirmation hands the window's chosen row to the go-to
 * functions. showWhereUsed works from a material list's current row, which it finds from keyboard
 * focus or from the frame being shown. showFindInCatalog needs only the data module. Both do
 * nothing when there is no data module.
 */
#include "finding/Finder.h"

#include "app/Modal.h"
#include "app/TfrmMain.h"
#include "data/DataSet.h"
#include "finding/GoTo.h"
#include "finding/TfrmFindMaterial.h"
#include "finding/TfrmWhereUsed.h"
#include "frames/DataGrid.h"
#include "frames/ListFrame.h"

#include <QApplication>
#include <QStackedWidget>

namespace finding {

namespace {

// A list whose rows are materials (the sub-lists of attachments are not).
bool listsMaterials(const DataGrid* grid)
{
    // A grid counts only when its data set has both the key field and the name field. A missing
    // field gives a negative index, so sub-lists without them are passed over.
    return grid && grid->dataSet() && grid->dataSet()->fieldIndex(QStringLiteral("ID_MATERIAL")) >= 0
        && grid->dataSet()->fieldIndex(QStringLiteral("NAME_MAT")) >= 0;
}

} // namespace

// The finder is parented to the main window, so Qt deletes it along with the window that m_main
// refers to.
Finder::Finder(TfrmMain& main) : QObject(&main), m_main(main) {}

TfrmWhereUsed* Finder::whereUsedWindow()
{
    // Made once and kept, so every later call gets the same window.
    if (!m_whereUsed)
        m_whereUsed = new TfrmWhereUsed(&m_main);
    return m_whereUsed;
}

TfrmFindMaterial* Finder::findWindow()
{
    if (!m_find)
        m_find = new TfrmFindMaterial(&m_main);
    return m_find;
}

DataGrid* Finder::focusedList() const
{
    // Walks up from the focused widget through its parents, so focus on a child of a grid (such as
    // the header's filter box) still finds the grid. The ancestor test keeps out grids in other
    // top-level windows.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<DataGrid*>(w); listsMaterials(grid) && m_main.isAncestorOf(grid))
            return grid;
    }
    // Fallback when focus is on no material list: the grid of the page shown in pnlFrame. The
    // result is null when that page is no ListFrame.
    auto* frame = qobject_cast<ListFrame*>(m_main.pnlFrame->currentWidget());
    return frame ? frame->DBGrid1 : nullptr;
}

void Finder::showWhereUsed(DataGrid* list)
{
    if (!list)
        list = focusedList();
    // Returns without a word when there is no list, no material fields, no data module, or no
    // current row (-1).
    if (!listsMaterials(list) || !m_main.dataModule() || list->dataSet()->currentRow() < 0)
        return;
    const DataSet& set = *list->dataSet();
    TfrmWhereUsed& window = *whereUsedWindow();
    window.prepare(*m_main.dataModule(), set.fieldInteger(QStringLiteral("ID_MATERIAL")),
                   set.fieldText(QStringLiteral("NAME_MAT")).trimmed());
    // Close or Escape leaves the main window as it was.
    if (modal::showModal(window) != modal::kConfirm)
        return;
    if (window.destinationIsConsole())
        goToConsole(m_main);
    else
        goToMaterial(m_main, window.destinationKey());
}

void Finder::showFindInCatalog()
{
    if (!m_main.dataModule())
        return;
    TfrmFindMaterial& window = *findWindow();
    window.prepare(*m_main.dataModule());
    if (modal::showModal(window) == modal::kConfirm)
        goToMaterial(m_main, window.destinationKey());
}

} // namespace finding
