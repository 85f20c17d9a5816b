/*
 * Builds a category view: a fixed-height toolbar with add, edit and delete buttons, a data grid
 * filling the rest, and a popup menu whose items share the buttons' handlers. Every route to a
 * command (button, popup item, shortcut, Enter, double click) ends in ADDClick, EDITClick or
 * DELClick, which return at once while their own button is disabled, so the button states set when
 * the grid is entered govern them all. attach supplies the data set; addBand and setBody let
 * derived frames change the area below the toolbar, tracked through m_body.
 */
#include "frames/ListFrame.h"


#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "delete/TfrmDEL.h"
#include "frames/DataGrid.h"
#include "finding/Finder.h"
#include "frames/Glyphs.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

namespace {

constexpr int kToolbarHeight = 41;
constexpr int kButtonSize = 25;
// 8 + 25 + 8 = 41, so the buttons sit vertically centred in the toolbar.
constexpr int kButtonTop = 8;

TFtSpeedButton* makeButton(QWidget* parent, const char* name, int left, const QPixmap& glyph,
                           const QColor& face, const QColor& border)
{
    auto* button = new TFtSpeedButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, kButtonTop, kButtonSize, kButtonSize);
    button->setGlyph(glyph);
    button->setColor_BackGround_START(face);
    button->setColor_Active(QColor(255, 255, 0));
    button->setColor_Border(border);
    return button;
}

// The action is added to the frame itself, so its shortcut fires whether or not it is also in the
// popup; Refresh1 is made this way and never put in the popup.
QAction* makeItem(QWidget* frame, const char* name, const QKeySequence& shortcut)
{
    auto* item = new QAction(frame);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // The shortcuts work while the focus is anywhere in this frame, and only
    // in the frame that is in front (the others are hidden).
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    frame->addAction(item);
    return item;
}

} // namespace

ListFrame::ListFrame(TfrmMain& main, Description description, QWidget* parent)
    : QFrame(parent), m_main(main), m_description(std::move(description))
{
    setObjectName(m_description.objectName);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kToolbarHeight);
    ADD = makeToolButton(Panel1, "ADD", Command::Add);
    EDIT = makeToolButton(Panel1, "EDIT", Command::Edit);
    DEL = makeToolButton(Panel1, "DEL", Command::Delete);

    DBGrid1 = new DataGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    popupMenu = new QMenu(this);
    popupMenu->setObjectName(m_description.popupName);
    MenuItem1 = makeItem(this, "MenuItem1", QKeySequence(Qt::Key_Insert));
    MenuItem2 = makeItem(this, "MenuItem2", QKeySequence(Qt::Key_F2));
    MenuItem3 = makeItem(this, "MenuItem3", QKeySequence(Qt::Key_Delete));
    N1 = new QAction(this);
    N1->setObjectName(QStringLiteral("N1"));
    N1->setSeparator(true);
    N1->setVisible(false);
    Refresh1 = makeItem(this, "Refresh1", QKeySequence(Qt::Key_F5));
    popupMenu->addActions({MenuItem1, MenuItem2, MenuItem3, N1});
    // No shortcut of its own: the main window's Ctrl+U reaches every list.
    WhereUsed1 = new QAction(this);
    WhereUsed1->setObjectName(QStringLiteral("WhereUsed1"));
    popupMenu->addSeparator();
    popupMenu->addAction(WhereUsed1);
    connect(popupMenu, &QMenu::aboutToShow, this, [this] {
        // Rebuilt on every showing so the caption follows the current language, with the Ctrl+U
        // key after a tab in the platform's own notation.
        WhereUsed1->setText(i18n::term(380) + QLatin1Char('\t') + QKeySequence(Qt::CTRL | Qt::Key_U).toString(QKeySequence::NativeText));
        // Enabled only with a focused row in a list that has a NAME_MAT field.
        WhereUsed1->setEnabled(m_list && m_list->currentRow() >= 0 && m_list->fieldIndex(QStringLiteral("NAME_MAT")) >= 0);
    });
    connect(WhereUsed1, &QAction::triggered, this, [this] { m_main.finder()->showWhereUsed(DBGrid1); });

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(Panel1);
    // Stretch 1: the grid takes all the height the toolbar leaves.
    m_layout->addWidget(DBGrid1, 1);
    // The grid is the first main area; addBand inserts above whatever m_body is at the time, and
    // setBody replaces it.
    m_body = DBGrid1;

    connect(ADD, &TFtSpeedButton::clicked, this, &ListFrame::ADDClick);
    connect(EDIT, &TFtSpeedButton::clicked, this, &ListFrame::EDITClick);
    connect(DEL, &TFtSpeedButton::clicked, this, &ListFrame::DELClick);
    connect(MenuItem1, &QAction::triggered, this, &ListFrame::MenuItem1Click);
    connect(MenuItem2, &QAction::triggered, this, &ListFrame::MenuItem2Click);
    connect(MenuItem3, &QAction::triggered, this, &ListFrame::MenuItem3Click);
    connect(Refresh1, &QAction::triggered, this, &ListFrame::Refresh1Click);
    connect(DBGrid1, &DataGrid::entered, this, &ListFrame::DBGrid1Enter);
    // Commands act on the rows shown: a filter that hides every row leaves nothing to edit or delete.
    connect(DBGrid1->filterBox(), &QLineEdit::textChanged, this, [this] {
        m_main.OnEnterDBGrid(ADD, EDIT, DEL, m_list, MenuItem1, MenuItem2, MenuItem3);
        // A negative current row, as when the typed filter hides every row, leaves only adding
        // possible.
        if (m_list && m_list->currentRow() < 0) {
            EDIT->setEnabled(false);
            DEL->setEnabled(false);
            MenuItem2->setEnabled(false);
            MenuItem3->setEnabled(false);
        }
    });
    connect(DBGrid1, &DataGrid::cellDoubleClicked, this, &ListFrame::DBGrid1DBTableView1CellDblClick);
    // Enter acts on the focused row as F2 does (through the same button check).
    connect(DBGrid1, &DataGrid::returnPressed, this, &ListFrame::MenuItem2Click);
    // The position arrives in the grid's viewport coordinates, hence the map from the viewport.
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenu->popup(DBGrid1->viewport()->mapToGlobal(at)); });
}

TFtSpeedButton* ListFrame::makeToolButton(QWidget* toolbar, const char* name, Command command)
{
    switch (command) {
    case Command::Add:
        return makeButton(toolbar, name, 10, glyphs::add(), controls::kSkyBlue, controls::kNavy);
    case Command::Edit:
        return makeButton(toolbar, name, 36, glyphs::edit(), controls::kMoneyGreen, controls::kGreen);
    case Command::Delete:
        break;
    }
    // Delete, and any value outside the three, falls through to the red cross at x 62; the buttons
    // sit 26 pixels apart, 25 wide with a one-pixel gap.
    return makeButton(toolbar, name, 62, glyphs::remove(), controls::kLightRed, controls::kMaroon);
}

void ListFrame::attach(TDataMod& data)
{
    // The description's member pointer picks which data set of the module is this frame's main
    // list.
    m_list = data.*(m_description.list);
    DBGrid1->bind(m_list, m_description.columns);
}

void ListFrame::addBand(QWidget* band)
{
    m_layout->insertWidget(m_layout->indexOf(m_body), band);
}

void ListFrame::setBody(QWidget* body)
{
    // The new body takes the old one's place, below any bands; the stretch is set again for the
    // new widget.
    m_layout->replaceWidget(m_body, body);
    m_layout->setStretchFactor(body, 1);
    m_body = body;
}

void ListFrame::openEditor(const QString& mode)
{
    // The mode is written even when commands are refused, so commandsAllowed overrides can read
    // it.
    prog::state().editorMode = mode;
    if (!commandsAllowed())
        return;
    // A description without an editor factory, or a factory that returns null, opens nothing.
    if (QDialog* editor = m_description.editor ? m_description.editor() : nullptr)
        modal::showModal(*editor);
}

void ListFrame::ADDClick()
{
    if (ADD->isEnabled())
        openEditor(QStringLiteral("new"));
}

void ListFrame::EDITClick()
{
    if (EDIT->isEnabled())
        openEditor(QStringLiteral("edit"));
}

void ListFrame::DELClick()
{
    if (!DEL->isEnabled())
        return;
    prog::state().editorMode = QStringLiteral("del");
    if (!commandsAllowed() || !m_list || m_list->recordCount() == 0)
        return;
    TfrmDEL* dialog = app::windows().frmDEL;
    if (!dialog || modal::showModal(*dialog) != modal::kConfirm)
        return;
    // The deleted row is gone: the list starts again from its first row.
    m_list->reopen();
    // Runs the grid-entry step again so the current code and the command states follow the
    // reopened list.
    DBGrid1Enter();
}

void ListFrame::Refresh1Click()
{
    // Has the main window show the frame of the current code anew.
    m_main.Otobragenie_Frame(prog::state().currentCode);
}

void ListFrame::DBGrid1Enter()
{
    // 0 leaves the current code as whichever view last set it.
    if (m_description.enterCode != 0)
        prog::state().currentCode = m_description.enterCode;
    m_main.OnEnterDBGrid(ADD, EDIT, DEL, m_list, MenuItem1, MenuItem2, MenuItem3);
}
