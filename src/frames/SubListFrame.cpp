/*
 * Extends the list frame with sub-lists of the main list's current material, each a two-column
 * grid (name and quantity) inside a group box, stacked in an area widget or, after dockGroupRight,
 * in a fixed-width column beside the main grid. The current code decides where a command goes:
 * subListEnter sets it when a sub-list grid takes the focus, focusedSubList maps it back to that
 * sub-list, and any other code runs the inherited main-list command. Sub-list add and edit go
 * through frmDopMat, delete through frmDEL; afterDialog then reopens the main list and puts both
 * cursors back.
 */
#include "frames/SubListFrame.h"

#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/SqlText.h"
#include "delete/TfrmDEL.h"
#include "frames/DataGrid.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Room the name column leaves beside the quantity for the grid's frame and scroll bar.
constexpr int kNameColumnMargin = 23;

const QString kMaterialKey = QStringLiteral("ID_MATERIAL");
const QString kRowKey = QStringLiteral("ID_DOP_MAT");

} // namespace

SubListFrame::SubListFrame(TfrmMain& main, Description description, int categoryTerm, const char* groupName,
                           const QList<SubListDescription>& subLists, QWidget* parent)
    : ListFrame(main, std::move(description), parent), m_categoryTerm(categoryTerm)
{
    m_group = new QGroupBox(this);
    m_group->setObjectName(QLatin1String(groupName));
    auto* inside = new QVBoxLayout(m_group);
    inside->setContentsMargins(4, 4, 4, 4);
    m_area = new QWidget(m_group);
    inside->addWidget(m_area);
    // Resizes of the area and of each grid reach eventFilter, which lays the sub-lists out and
    // refits their name columns.
    m_area->installEventFilter(this);

    for (int i = 0; i < subLists.size(); ++i) {
        auto* grid = new DataGrid(m_area);
        grid->setObjectName(QLatin1String(subLists[i].grid));
        grid->installEventFilter(this);
        m_subLists.append(SubList{subLists[i], grid, nullptr});
        connect(grid, &DataGrid::entered, this, [this, i] { subListEnter(i); });
        connect(grid, &DataGrid::viewDoubleClicked, this, [this, i] { subListDblClick(i); });
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { popupMenu->popup(grid->viewport()->mapToGlobal(at)); });
    }
    // The focus can move between any two widgets of the application, so the marks are refreshed on
    // every focus change.
    connect(qApp, &QApplication::focusChanged, this, &SubListFrame::markFocusedList);
}

void SubListFrame::markFocusedList()
{
    QList<DataGrid*> grids = {DBGrid1};
    for (const SubList& sub : m_subLists)
        grids << sub.grid;
    if (!grids.contains(QApplication::focusWidget()))
        return; // the focus is elsewhere (a dialog, another view): the marks stay
    for (DataGrid* grid : grids) {
        const QPalette base = QApplication::palette(grid);
        QPalette marked = base;
        if (!grid->hasFocus()) {
            // Unfocused grids show their selected row in the milder Midlight colour with ordinary
            // text, so only the list holding the focus looks active; starting from the application
            // palette each time keeps earlier marks from piling up.
            marked.setColor(QPalette::Highlight, base.color(QPalette::Midlight));
            marked.setColor(QPalette::HighlightedText, base.color(QPalette::Text));
        }
        grid->setPalette(marked);
    }
}

void SubListFrame::attach(TDataMod& data)
{
    ListFrame::attach(data);
    for (SubList& sub : m_subLists) {
        sub.list = data.*(sub.description.list);
        // Each sub-list shows only name and quantity; fitNameColumn and fitGroupWidth act only on
        // these two-column grids.
        sub.grid->bind(sub.list, {QStringLiteral("NAME_MAT"), QStringLiteral("KOLVO")});
        // After the grid has taken its widths from the rows.
        DataGrid* grid = sub.grid;
        connect(sub.list, &DataSet::changed, this, [this, grid] {
            fitGroupWidth();
            fitNameColumn(grid);
        });
    }
}

void SubListFrame::dockGroupRight(int width)
{
    auto* body = new QWidget(this);
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4); // the group's caption keeps clear of the main list
    // The new body takes the grid's place in the frame; adding the grid to the row then moves it
    // into the body.
    setBody(body);
    row->addWidget(DBGrid1, 1);
    // Kept as the group's narrowest width; a positive value is also what lets fitGroupWidth act.
    m_dockedWidth = width;
    m_group->setFixedWidth(width);
    row->addWidget(m_group);
    orderTabs();
}

void SubListFrame::orderTabs()
{
    QWidget* previous = DBGrid1;
    for (const SubList& sub : m_subLists) {
        // Tab runs from the main grid through the sub-lists in their order.
        setTabOrder(previous, sub.grid);
        previous = sub.grid;
    }
}

void SubListFrame::stackSubLists(const QList<int>& heights, const QSize& area)
{
    int top = 0;
    for (int i = 0; i < m_subLists.size(); ++i) {
        // Every sub-list but the last takes its given height (0 when heights is too short) and the
        // last takes what is left, never below 0. Example: three sub-lists, heights {80, 60}, area
        // 300 high give tops 0, 80 and 140, the last 160 high.
        const int height = i + 1 < m_subLists.size() ? heights.value(i) : std::max(0, area.height() - top);
        m_subLists[i].grid->setGeometry(0, top, area.width(), height);
        top += height;
    }
}

bool SubListFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == m_area)
            arrangeSubLists(m_area->size());
        else if (auto* grid = qobject_cast<DataGrid*>(watched))
            fitNameColumn(grid);
    }
    return ListFrame::eventFilter(watched, event);
}

void SubListFrame::fitNameColumn(DataGrid* grid)
{
    // The name column fills what the quantity column and the margin leave, at least 40 pixels.
    // Example: a grid 250 wide with a 60-pixel quantity column gives 250 - 60 - 23 = 167.
    if (grid->model() && grid->model()->columnCount() == 2)
        grid->setColumnWidth(0, std::max(40, grid->width() - grid->columnWidth(1) - kNameColumnMargin));
}

void SubListFrame::fitGroupWidth()
{
    if (m_dockedWidth <= 0)
        return;
    // The widest need of any two-column sub-list: whole name caption, quantity column and margin,
    // e.g. 70 + 60 + 23 = 153.
    int lists = 0;
    for (const SubList& sub : m_subLists) {
        if (sub.grid->model() && sub.grid->model()->columnCount() == 2)
            lists = std::max(lists, sub.grid->captionWidth(0) + sub.grid->columnWidth(1) + kNameColumnMargin);
    }
    // The group's frame and margins, and a scroll bar for lists that scroll in the group.
    const QMargins frame = m_group->contentsMargins() + m_group->layout()->contentsMargins();
    const int around = frame.left() + frame.right() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_group->setFixedWidth(std::max(m_dockedWidth, lists + around));
}

void SubListFrame::applyTexts()
{
    m_group->setTitle(i18n::term(64) + QLatin1Char(' ') + i18n::term(m_categoryTerm));
    for (const SubList& sub : m_subLists)
        sub.grid->refreshHeaders();
    // Captions change length with the language, so the group is refitted after the headers are
    // re-read.
    fitGroupWidth();
}

QString SubListFrame::candidatesStatement(int kind)
{
    // Every material of the sub-list's category, ordered by name, as the statement handed to the
    // add dialog.
    return QStringLiteral("select id_material, name_mat from MATERIAL where id_kategor=") + sql::number(kind)
        + QStringLiteral(" order by name_mat;");
}

int SubListFrame::focusedSubList() const
{
    // The first sub-list whose code equals the current code; -1 when none does, which sends
    // commands to the main list.
    const int code = prog::state().currentCode;
    for (int i = 0; i < m_subLists.size(); ++i) {
        if (m_subLists[i].description.code == code)
            return i;
    }
    return -1;
}

qint64 SubListFrame::currentMaterial() const
{
    return m_list && m_list->recordCount() > 0 ? m_list->fieldInteger(kMaterialKey) : 0;
}

void SubListFrame::subListEnter(int index)
{
    const SubList& sub = m_subLists[index];
    prog::state().currentCode = sub.description.code;
    const bool material = m_list && m_list->recordCount() > 0;
    // Adding needs a material to add to; editing and deleting also need a row in this sub-list.
    const bool rows = material && sub.list && sub.list->recordCount() > 0;
    ADD->setEnabled(material);
    MenuItem1->setEnabled(material);
    EDIT->setEnabled(rows);
    DEL->setEnabled(rows);
    MenuItem2->setEnabled(rows);
    MenuItem3->setEnabled(rows);
}

void SubListFrame::subListDblClick(int index)
{
    const SubList& sub = m_subLists[index];
    // A double click anywhere in the grid, rows or not, edits when the sub-list has rows and adds
    // to an empty one.
    if (sub.list && sub.list->recordCount() > 0)
        EDITClick();
    else
        ADDClick();
}

TfrmDopMat::Target SubListFrame::targetOf(const SubList& sub) const
{
    return {sub.list, ADD, EDIT, DEL, sub.list, MenuItem1, MenuItem2, MenuItem3};
}

void SubListFrame::ADDClick()
{
    const int index = focusedSubList();
    if (index < 0) {
        ListFrame::ADDClick();
        return;
    }
    // Checked after routing: for a sub-list the button state comes from subListEnter, not from the
    // main list.
    if (!ADD->isEnabled())
        return;
    prog::State& state = prog::state();
    state.editorMode = QStringLiteral("new");
    const SubList& sub = m_subLists[index];
    const qint64 material = currentMaterial();
    // The category is recorded before the dialog opens; the material was read from the main list's
    // cursor just before.
    state.dopMatCategory = sub.description.kind;
    if (TfrmDopMat* dialog = app::windows().frmDopMat)
        dialog->Insert_dopol_mat(i18n::term(sub.description.titleTerm), candidatesStatement(sub.description.kind), material,
                                 targetOf(sub));
    // Runs whether or not the dialog window exists.
    afterDialog(index, material);
}

void SubListFrame::EDITClick()
{
    const int index = focusedSubList();
    if (index < 0) {
        ListFrame::EDITClick();
        return;
    }
    if (!EDIT->isEnabled())
        return;
    prog::State& state = prog::state();
    state.editorMode = QStringLiteral("edit");
    const SubList& sub = m_subLists[index];
    const qint64 material = currentMaterial();
    state.dopMatCategory = sub.description.kind;
    if (sub.list->recordCount() == 0)
        return;
    const qint64 row = sub.list->fieldInteger(kRowKey);
    const double quantity = sub.list->fieldValue(QStringLiteral("KOLVO")).toDouble();
    if (TfrmDopMat* dialog = app::windows().frmDopMat)
        dialog->Edit_dopol_mat(i18n::term(sub.description.titleTerm), sub.description.kind, row, quantity, targetOf(sub));
    afterDialog(index, material);
}

void SubListFrame::DELClick()
{
    const int index = focusedSubList();
    if (index < 0) {
        ListFrame::DELClick();
        return;
    }
    if (!DEL->isEnabled())
        return;
    prog::state().editorMode = QStringLiteral("del");
    const SubList& sub = m_subLists[index];
    const qint64 material = currentMaterial();
    TfrmDEL* dialog = app::windows().frmDEL;
    // Only a confirmed delete refreshes; an empty sub-list, a missing window or any other answer
    // leaves everything as it is.
    if (sub.list->recordCount() == 0 || !dialog || modal::showModal(*dialog) != modal::kConfirm)
        return;
    afterDialog(index, material);
}

void SubListFrame::afterDialog(int index, qint64 material)
{
    const SubList& sub = m_subLists[index];
    const bool onRow = sub.list->recordCount() > 0;
    // The row key is read before reopening, while the cursor is still on that row.
    const qint64 row = onRow ? sub.list->fieldInteger(kRowKey) : 0;
    // Reading the main list again reads its sub-lists again.
    m_list->close();
    m_list->open();
    // Back to the material the command started on, then to the remembered row of the sub-list.
    m_list->locate(kMaterialKey, material);
    if (onRow)
        sub.list->locate(kRowKey, row);
    subListEnter(index);
}

void SubListFrame::Refresh1Click()
{
    const int index = focusedSubList();
    if (index < 0) {
        ListFrame::Refresh1Click();
        return;
    }
    // F5 in a sub-list rereads only that sub-list, then recomputes the command states.
    m_subLists[index].list->reopen();
    subListEnter(index);
}
