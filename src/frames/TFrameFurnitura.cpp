/*
 * Builds the fittings view, laid out in a horizontal splitter. At the left are a header with the
 * producer's name and a button, the inherited Panel1 and the fittings grid; at the right is a
 * group with its own toolbar over the opening ranges; a hidden producer pop-up lies over the
 * fittings. Proiz_Otkr, MaterialFurnitura and Diap_otkriv form a chain, so reopening or locating a
 * producer rebuilds the lists below it. Each grid's Enter handler stores kProducerCode, kCode or
 * kRangeCode as currentCode in program state. updateCommandStates enables the toolbars from which
 * lists have rows, and the menu items from the toolbar of the current code. Each command sets
 * editorMode and keys in program state, shows its modal window, then reloads on the rows to keep.
 */
#include "frames/TFrameFurnitura.h"

#include "app/Modal.h"
#include "app/CategoryViews.h"
#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "delete/TfrmDEL.h"
#include "editors/TfrmDiap_Otkr.h"
#include "editors/TfrmEditFurnitura.h"
#include "editors/TfrmEditOneGrid.h"
#include "frames/DataGrid.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Pixel sizes. Both splitter panes start kLeftWidth wide, and kHeaderHeight is also the pop-up's
// top edge, so the pop-up sits just under the header.
constexpr int kLeftWidth = 482;
constexpr int kHeaderHeight = 33;
constexpr int kToolbarHeight = 41;
constexpr int kPopupWidth = 318;
constexpr int kPopupHeight = 165;

// The main list is MaterialFurnitura with these columns; entering it makes kCode the current code.
ListFrame::Description description()
{
    ListFrame::Description d;
    d.objectName = QStringLiteral("FrameFurnitura");
    d.list = &TDataMod::MaterialFurnitura;
    d.columns = {QStringLiteral("name_mat"), QStringLiteral("name_shurup"), QStringLiteral("kol_shr_pm"),
                 QStringLiteral("sebest"), QStringLiteral("stoim"), QStringLiteral("name_valuta"),
                 QStringLiteral("ID_SOVMEST")};
    d.enterCode = TFrameFurnitura::kCode;
    return d;
}

// Toolbars are fixed at kToolbarHeight so the grids under them take all the remaining height.
QWidget* toolbar(QWidget* parent, const char* name)
{
    auto* bar = new QWidget(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setFixedHeight(kToolbarHeight);
    return bar;
}

// A null list counts as having no rows, so callers need no separate null check.
bool hasRows(const DataSet* list)
{
    return list && list->recordCount() > 0;
}

// Returns the current row's key, or 0 for an empty list. reload takes 0 as "locate nothing": an
// empty Diap_otkriv gives 0, so no range is located.
qint64 keyOf(const DataSet* list, const char* keyColumn)
{
    return hasRows(list) ? list->fieldInteger(QLatin1String(keyColumn)) : 0;
}

} // namespace

TFrameFurnitura::TFrameFurnitura(TfrmMain& main, QWidget* parent) : ListFrame(main, description(), parent)
{
    // Panel3 is the inherited Panel1 under a new name. After setBody it is taken out of the
    // frame's layout so the left column can hold it between the header and DBGrid1.
    Panel3 = Panel1;
    Panel3->setObjectName(QStringLiteral("Panel3"));

    // Left: the producer's name, the fittings toolbar and the fittings.
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(4);
    Splitter1->setChildrenCollapsible(false);
    setBody(Splitter1);
    layout()->removeWidget(Panel3);

    Panel13 = new QWidget(Splitter1);
    Panel13->setObjectName(QStringLiteral("Panel13"));
    Panel14 = new QWidget(Panel13);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Panel14->setFixedHeight(kHeaderHeight);
    Label9 = new QLabel(Panel14);
    Label9->setObjectName(QStringLiteral("Label9"));
    Edit9 = new QLineEdit(Panel14);
    Edit9->setObjectName(QStringLiteral("Edit9"));
    Edit9->setReadOnly(true);
    // Edit9's events are filtered so a double click or Return, Enter or Space toggles the pop-up.
    Edit9->installEventFilter(this);
    FtSpeedButton1 = new TFtSpeedButton(Panel14);
    FtSpeedButton1->setObjectName(QStringLiteral("FtSpeedButton1"));
    FtSpeedButton1->setCaption(QStringLiteral("..."));
    controls::applySkyBlueLook(*FtSpeedButton1);
    FtSpeedButton1->setFixedSize(25, 23);
    auto* header = new QHBoxLayout(Panel14);
    header->setContentsMargins(10, 4, 10, 4);
    header->addWidget(Label9);
    header->addWidget(Edit9, 1);
    header->addWidget(FtSpeedButton1);
    auto* left = new QVBoxLayout(Panel13);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(Panel14);
    left->addWidget(Panel3);
    left->addWidget(DBGrid1, 1);

    // Right: the opening ranges of the focused fitting.
    GroupBox12 = new QGroupBox(Splitter1);
    GroupBox12->setObjectName(QStringLiteral("GroupBox12"));
    Panel2 = toolbar(GroupBox12, "Panel2");
    FtSpeedButton2 = makeToolButton(Panel2, "FtSpeedButton2", Command::Add);
    FtSpeedButton3 = makeToolButton(Panel2, "FtSpeedButton3", Command::Edit);
    FtSpeedButton4 = makeToolButton(Panel2, "FtSpeedButton4", Command::Delete);
    DBGrid3 = new DataGrid(GroupBox12);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    auto* right = new QVBoxLayout(GroupBox12);
    right->setContentsMargins(4, 4, 4, 4);
    right->setSpacing(0);
    right->addWidget(Panel2);
    right->addWidget(DBGrid3, 1);

    Splitter1->addWidget(Panel13);
    Splitter1->addWidget(GroupBox12);
    Splitter1->setStretchFactor(1, 1);
    // With stretch factor 1 on the ranges pane, that pane takes the extra width when the view
    // grows.
    Splitter1->setSizes({kLeftWidth, kLeftWidth});

    // The producer pop-up, laid over the fittings just below the header.
    pnl_Furnit = new QFrame(Panel13);
    pnl_Furnit->setObjectName(QStringLiteral("pnl_Furnit"));
    pnl_Furnit->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pnl_Furnit->setLineWidth(2);
    pnl_Furnit->setAutoFillBackground(true);
    pnl_Furnit->setGeometry(0, kHeaderHeight, kPopupWidth, kPopupHeight);
    QWidget* producerBar = toolbar(pnl_Furnit, "Panel_PR_F");
    ADD_PR_F = makeToolButton(producerBar, "ADD_PR_F", Command::Add);
    EDIT_PR_F = makeToolButton(producerBar, "EDIT_PR_F", Command::Edit);
    DEL_PR_F = makeToolButton(producerBar, "DEL_PR_F", Command::Delete);
    DBGrid2 = new DataGrid(pnl_Furnit);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    // DBGrid2's events are filtered for Escape and focus loss, which close the pop-up.
    DBGrid2->installEventFilter(this);
    auto* popup = new QVBoxLayout(pnl_Furnit);
    popup->setContentsMargins(3, 3, 3, 3);
    popup->setSpacing(0);
    popup->addWidget(producerBar);
    popup->addWidget(DBGrid2, 1);
    // It stays hidden until FtSpeedButton1Click shows it.
    pnl_Furnit->hide();
    // Tab walks the producer's name, the fittings, the ranges.
    setTabOrder(Edit9, DBGrid1);
    setTabOrder(DBGrid1, DBGrid3);

    // A way to the pop-up from the keyboard, as in a combo box.
    auto* producerKey = new QAction(this);
    producerKey->setObjectName(QStringLiteral("ProducerList1"));
    producerKey->setShortcut(QKeySequence(Qt::Key_F4));
    // With this context, F4 fires only while the focus is inside this frame.
    producerKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(producerKey);
    connect(producerKey, &QAction::triggered, this, &TFrameFurnitura::FtSpeedButton1Click);

    // The popup items act on the focused list (the toolbars each on their own).
    disconnect(MenuItem1, &QAction::triggered, nullptr, nullptr);
    disconnect(MenuItem2, &QAction::triggered, nullptr, nullptr);
    disconnect(MenuItem3, &QAction::triggered, nullptr, nullptr);
    connect(MenuItem1, &QAction::triggered, this, &TFrameFurnitura::popupAdd);
    connect(MenuItem2, &QAction::triggered, this, &TFrameFurnitura::popupEdit);
    connect(MenuItem3, &QAction::triggered, this, &TFrameFurnitura::popupDelete);

    connect(FtSpeedButton1, &TFtSpeedButton::clicked, this, &TFrameFurnitura::FtSpeedButton1Click);
    connect(ADD_PR_F, &TFtSpeedButton::clicked, this, &TFrameFurnitura::ADD_PR_FClick);
    connect(EDIT_PR_F, &TFtSpeedButton::clicked, this, &TFrameFurnitura::EDIT_PR_FClick);
    connect(DEL_PR_F, &TFtSpeedButton::clicked, this, &TFrameFurnitura::DEL_PR_FClick);
    connect(FtSpeedButton2, &TFtSpeedButton::clicked, this, &TFrameFurnitura::FtSpeedButton2Click);
    connect(FtSpeedButton3, &TFtSpeedButton::clicked, this, &TFrameFurnitura::FtSpeedButton3Click);
    connect(FtSpeedButton4, &TFtSpeedButton::clicked, this, &TFrameFurnitura::FtSpeedButton4Click);
    // A click or Return on a producer picks it.
    connect(DBGrid2, &DataGrid::entered, this, &TFrameFurnitura::DBGrid2Enter);
    connect(DBGrid2, &DataGrid::clicked, this, &TFrameFurnitura::DBGrid2CellClick);
    connect(DBGrid2, &DataGrid::returnPressed, this, &TFrameFurnitura::DBGrid2CellClick);
    connect(DBGrid3, &DataGrid::entered, this, &TFrameFurnitura::DBGrid3Enter);
    connect(DBGrid3, &DataGrid::cellDoubleClicked, this, &TFrameFurnitura::FtSpeedButton3Click);
    // Both grids open the same popup menu at the clicked point, mapped from the viewport to global
    // coordinates.
    for (DataGrid* grid : {DBGrid2, DBGrid3}) {
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { popupMenu->popup(grid->viewport()->mapToGlobal(at)); });
    }
}

// Dereferences without a check, so it may be called only once the main window has a data module.
TDataMod& TFrameFurnitura::catalog() const
{
    return *m_main.dataModule();
}

void TFrameFurnitura::bindLists()
{
    // m_bound makes the binding happen once. Before a data module exists it returns and tries
    // again on the next applyTexts.
    if (m_bound || !m_main.dataModule())
        return;
    m_bound = true;
    TDataMod& d = catalog();
    DBGrid2->bind(d.Proiz_Otkr, {QStringLiteral("NAME")});
    DBGrid3->bind(d.Diap_otkriv, {QStringLiteral("visota_ot"), QStringLiteral("visota_do"), QStringLiteral("shirina_ot"),
                                  QStringLiteral("shirina_do"), QStringLiteral("kolvo"), QStringLiteral("name_diap_tip")});
    // Without any producer there is none to name, nor to add fittings to.
    connect(d.Proiz_Otkr, &DataSet::changed, this, [this] {
        if (!hasRows(catalog().Proiz_Otkr))
            Edit9->clear();
    });
    // Any change in one of the three lists re-evaluates which commands are enabled.
    for (DataSet* list : {d.Proiz_Otkr, d.MaterialFurnitura, d.Diap_otkriv})
        connect(list, &DataSet::changed, this, &TFrameFurnitura::updateCommandStates);
}

// ---- texts and showing ----

void TFrameFurnitura::applyTexts()
{
    // Binding happens here, so the first applyTexts after the data module exists binds the grids.
    bindLists();
    if (TDataMod* d = m_main.dataModule()) {
        app::applyCaptions(*d, app::fittingsCaptions());
        // Each range column label joins a dimension term with the term in from or to; both carry a
        // leading space.
        const QString from = QLatin1Char(' ') + i18n::term(94);
        const QString to = QLatin1Char(' ') + i18n::term(95);
        d->Diap_otkriv->setDisplayLabel(QStringLiteral("VISOTA_OT"), i18n::term(92) + from);
        d->Diap_otkriv->setDisplayLabel(QStringLiteral("VISOTA_DO"), i18n::term(92) + to);
        d->Diap_otkriv->setDisplayLabel(QStringLiteral("SHIRINA_OT"), i18n::term(93) + from);
        d->Diap_otkriv->setDisplayLabel(QStringLiteral("SHIRINA_DO"), i18n::term(93) + to);
        d->Diap_otkriv->setDisplayLabel(QStringLiteral("KOLVO"), i18n::term(63));
        d->Diap_otkriv->setDisplayLabel(QStringLiteral("name_diap_tip"), i18n::term(91));
        // Edit9 is set only while a producer exists; otherwise it keeps its text.
        if (hasRows(d->Proiz_Otkr))
            Edit9->setText(d->Proiz_Otkr->fieldText(QStringLiteral("NAME")).trimmed());
    }
    // Each toolbar's add, edit and delete buttons share terms 25, 26 and 27; the pop-up button has
    // its own.
    const struct {
        TFtSpeedButton* button;
        int term;
    } hints[] = {{ADD, 25},      {EDIT, 26},      {DEL, 27},      {ADD_PR_F, 25},      {EDIT_PR_F, 26},
                 {DEL_PR_F, 27}, {FtSpeedButton2, 25}, {FtSpeedButton3, 26}, {FtSpeedButton4, 27}, {FtSpeedButton1, 69}};
    for (const auto& hint : hints)
        hint.button->setHint(i18n::term(hint.term));
    Label9->setText(i18n::term(14));
    GroupBox12->setTitle(i18n::term(64) + QLatin1Char(' ') + i18n::term(14));
    MenuItem1->setText(i18n::term(25));
    MenuItem2->setText(i18n::term(26));
    MenuItem3->setText(i18n::term(27));
    Refresh1->setText(i18n::term(28));
    // refreshHeaders picks up the display labels set above.
    for (DataGrid* grid : {DBGrid1, DBGrid2, DBGrid3}) {
        grid->refreshHeaders();
        grid->viewport()->update(); // the opening types are named in the current language
    }
}

void TFrameFurnitura::showView()
{
    applyTexts();
    // Reopening the producers brings the first producer's fittings and their ranges.
    catalog().Proiz_Otkr->reopen();
    // DBGrid1Enter is called directly, so kCode is current and the command states are set right
    // after showing.
    DBGrid1->setFocus();
    DBGrid1Enter();
}

// ---- the producer pop-up ----

void TFrameFurnitura::FtSpeedButton1Click()
{
    // Toggles the pop-up. Visible: it is hidden and the focus returns to the fittings. Hidden: it
    // is raised above DBGrid1, shown, and the producer grid gets the focus.
    if (pnl_Furnit->isVisible()) {
        pnl_Furnit->hide();
        DBGrid1->setFocus();
        return;
    }
    pnl_Furnit->raise();
    pnl_Furnit->show();
    DBGrid2->setFocus();
}

// With a producer current, its trimmed name fills Edit9 and its key becomes currentProducer. The
// pop-up closes and the fittings get the focus in either case.
void TFrameFurnitura::DBGrid2CellClick()
{
    const DataSet* producers = catalog().Proiz_Otkr;
    if (hasRows(producers)) {
        Edit9->setText(producers->fieldText(QStringLiteral("NAME")).trimmed());
        prog::state().currentProducer = int(producers->fieldInteger(QStringLiteral("ID_PROIZVODIT_OTKR")));
    }
    pnl_Furnit->hide();
    DBGrid1->setFocus();
}

void TFrameFurnitura::DBGrid2Exit()
{
    pnl_Furnit->hide();
}

bool TFrameFurnitura::eventFilter(QObject* watched, QEvent* event)
{
    // On Edit9, a double click or Return, Enter or Space opens or closes the pop-up. On DBGrid2,
    // Escape toggles it, which closes it while it is open.
    if (watched == Edit9) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            FtSpeedButton1Click();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                FtSpeedButton1Click();
                return true;
            }
        }
    } else if (watched == DBGrid2) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            FtSpeedButton1Click();
            return true;
        }
        // A modal window over the program (a producer being edited) is no leaving.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Losing focus to a menu popped over the grid gives PopupFocusReason, so the pop-up
            // stays open while its context menu shows.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                DBGrid2Exit();
        }
    }
    // Events not consumed, FocusOut included, go on to ListFrame.
    return ListFrame::eventFilter(watched, event);
}

// ---- command states ----

void TFrameFurnitura::updateCommandStates()
{
    TDataMod* d = m_main.dataModule();
    if (!d)
        return;
    // Fittings count only under a producer, and ranges only under a fitting. Example: producers
    // but no fittings leave ADD on, EDIT and DEL off, and range add off. Producer add is always
    // on.
    const bool producers = hasRows(d->Proiz_Otkr);
    const bool fittings = producers && hasRows(d->MaterialFurnitura);
    const bool ranges = fittings && hasRows(d->Diap_otkriv);
    ADD_PR_F->setEnabled(true);
    EDIT_PR_F->setEnabled(producers);
    DEL_PR_F->setEnabled(producers);
    ADD->setEnabled(producers);
    EDIT->setEnabled(fittings);
    DEL->setEnabled(fittings);
    // A range always belongs to a fitting that exists.
    FtSpeedButton2->setEnabled(fittings);
    FtSpeedButton3->setEnabled(ranges);
    FtSpeedButton4->setEnabled(ranges);

    // Menu items mirror the toolbar of the current code. Any code other than the producer and
    // range codes maps to the main toolbar.
    const int code = prog::state().currentCode;
    const TFtSpeedButton* add = code == kProducerCode ? ADD_PR_F : code == kRangeCode ? FtSpeedButton2 : ADD;
    const TFtSpeedButton* edit = code == kProducerCode ? EDIT_PR_F : code == kRangeCode ? FtSpeedButton3 : EDIT;
    const TFtSpeedButton* del = code == kProducerCode ? DEL_PR_F : code == kRangeCode ? FtSpeedButton4 : DEL;
    MenuItem1->setEnabled(add->isEnabled());
    MenuItem2->setEnabled(edit->isEnabled());
    MenuItem3->setEnabled(del->isEnabled());
}

void TFrameFurnitura::DBGrid2Enter()
{
    prog::state().currentCode = kProducerCode;
    updateCommandStates();
}

void TFrameFurnitura::DBGrid1Enter()
{
    prog::state().currentCode = kCode;
    updateCommandStates();
}

void TFrameFurnitura::DBGrid3Enter()
{
    prog::state().currentCode = kRangeCode;
    updateCommandStates();
}

// Dispatches on the current code; the default covers kCode and any other code.
void TFrameFurnitura::popupAdd()
{
    switch (prog::state().currentCode) {
    case kProducerCode: ADD_PR_FClick(); break;
    case kRangeCode: FtSpeedButton2Click(); break;
    default: ADDClick(); break;
    }
}

void TFrameFurnitura::popupEdit()
{
    switch (prog::state().currentCode) {
    case kProducerCode: EDIT_PR_FClick(); break;
    case kRangeCode: FtSpeedButton3Click(); break;
    default: EDITClick(); break;
    }
}

void TFrameFurnitura::popupDelete()
{
    switch (prog::state().currentCode) {
    case kProducerCode: DEL_PR_FClick(); break;
    case kRangeCode: FtSpeedButton4Click(); break;
    default: DELClick(); break;
    }
}

// ---- reloading ----

void TFrameFurnitura::reload(qint64 producer, qint64 fitting, qint64 range)
{
    TDataMod& d = catalog();
    // Each step rebuilds the lists below it (the data module's master-detail chain).
    d.Proiz_Otkr->reopen();
    // A key of 0 skips locating, leaving the list on the row its rebuild gave. The producer is
    // located before the fitting because locating it rebuilds the fittings, and the fitting before
    // the range.
    if (producer)
        d.Proiz_Otkr->locate(QStringLiteral("ID_PROIZVODIT_OTKR"), producer);
    if (fitting)
        d.MaterialFurnitura->locate(QStringLiteral("ID_MATERIAL"), fitting);
    if (range)
        d.Diap_otkriv->locate(QStringLiteral("ID_DIAPAZON_OTKR"), range);
    updateCommandStates();
}

void TFrameFurnitura::reloadKeepingRows()
{
    // Keys are read before reload, since reopening the producers moves every list in the chain.
    TDataMod& d = catalog();
    reload(keyOf(d.Proiz_Otkr, "ID_PROIZVODIT_OTKR"), keyOf(d.MaterialFurnitura, "ID_MATERIAL"),
           keyOf(d.Diap_otkriv, "ID_DIAPAZON_OTKR"));
}

void TFrameFurnitura::Refresh1Click()
{
    reloadKeepingRows();
}

bool TFrameFurnitura::confirmDelete(int code)
{
    // Mode and code are set in program state before the dialog opens. The result is true only when
    // the dialog exists and returns kConfirm.
    prog::state().editorMode = QStringLiteral("del");
    prog::state().currentCode = code;
    TfrmDEL* dialog = app::windows().frmDEL;
    return dialog && modal::showModal(*dialog) == modal::kConfirm;
}

// ---- fittings ----

void TFrameFurnitura::ADDClick()
{
    // Checking the enabled state keeps menu and keyboard calls within the same rules as the
    // buttons. Without the editor window nothing happens.
    if (!ADD->isEnabled() || !app::windows().frmEditFurnitura)
        return;
    TDataMod& d = catalog();
    prog::state().editorMode = QStringLiteral("new");
    // The new fitting's producer goes in currentProducer; add is enabled only with a producer, so
    // the key here is not 0.
    prog::state().currentProducer = int(keyOf(d.Proiz_Otkr, "ID_PROIZVODIT_OTKR"));
    prog::state().currentCode = kCode;
    modal::showModal(*app::windows().frmEditFurnitura);
    // The editor leaves the fittings on the saved one (or where they were).
    reloadKeepingRows();
    // kCode becomes current again, and the command states follow the reloaded lists.
    DBGrid1Enter();
}

void TFrameFurnitura::EDITClick()
{
    if (!EDIT->isEnabled() || !app::windows().frmEditFurnitura)
        return;
    // Unlike add, edit sets no producer in program state.
    prog::state().editorMode = QStringLiteral("edit");
    prog::state().currentCode = kCode;
    modal::showModal(*app::windows().frmEditFurnitura);
    reloadKeepingRows();
    DBGrid1Enter();
}

void TFrameFurnitura::DELClick()
{
    if (!DEL->isEnabled())
        return;
    // Deleting a fitting deletes its ranges with it; the list then starts from its first row.
    if (confirmDelete(kCode))
        reload(keyOf(catalog().Proiz_Otkr, "ID_PROIZVODIT_OTKR"), 0, 0);
    DBGrid1Enter();
}

// ---- producers ----

void TFrameFurnitura::ADD_PR_FClick()
{
    if (!ADD_PR_F->isEnabled() || !app::windows().frmEditOneGrid)
        return;
    prog::state().editorMode = QStringLiteral("new");
    prog::state().currentCode = kProducerCode;
    // The editor reopens the producers on the new one, which brings its (empty) fittings.
    modal::showModal(*app::windows().frmEditOneGrid);
    // currentCode is set again after the editor, so the command states and menu refer to the
    // producer list.
    prog::state().currentCode = kProducerCode;
    updateCommandStates();
}

void TFrameFurnitura::EDIT_PR_FClick()
{
    if (!EDIT_PR_F->isEnabled() || !app::windows().frmEditOneGrid)
        return;
    prog::state().editorMode = QStringLiteral("edit");
    prog::state().currentCode = kProducerCode;
    // Fitting and range keys are taken before the editor and the producer key after it. The reload
    // then stays on the producer the editor left current and locates the earlier fitting and range
    // again.
    const qint64 fitting = keyOf(catalog().MaterialFurnitura, "ID_MATERIAL");
    const qint64 range = keyOf(catalog().Diap_otkriv, "ID_DIAPAZON_OTKR");
    modal::showModal(*app::windows().frmEditOneGrid);
    prog::state().currentCode = kProducerCode;
    reload(keyOf(catalog().Proiz_Otkr, "ID_PROIZVODIT_OTKR"), fitting, range);
}

void TFrameFurnitura::DEL_PR_FClick()
{
    if (!DEL_PR_F->isEnabled())
        return;
    // The dialog refuses while the producer still has fittings.
    if (confirmDelete(kProducerCode))
        reload(0, 0, 0);
    prog::state().currentCode = kProducerCode;
    updateCommandStates();
}

// ---- opening ranges ----

void TFrameFurnitura::FtSpeedButton2Click()
{
    if (!FtSpeedButton2->isEnabled() || !app::windows().frmDiap_Otkr)
        return;
    prog::state().editorMode = QStringLiteral("new");
    // The new range's fitting is handed over as currentFitting.
    prog::state().currentFitting = int(keyOf(catalog().MaterialFurnitura, "ID_MATERIAL"));
    modal::showModal(*app::windows().frmDiap_Otkr);
    // No reload here. DBGrid3Enter makes kRangeCode current again and updates the command states.
    DBGrid3Enter();
}

void TFrameFurnitura::FtSpeedButton3Click()
{
    if (!FtSpeedButton3->isEnabled() || !app::windows().frmDiap_Otkr)
        return;
    prog::state().editorMode = QStringLiteral("edit");
    modal::showModal(*app::windows().frmDiap_Otkr);
    DBGrid3Enter();
}

void TFrameFurnitura::FtSpeedButton4Click()
{
    if (!FtSpeedButton4->isEnabled())
        return;
    // A confirmed range delete keeps the producer and the fitting, and the ranges start from the
    // row their rebuild gives.
    if (confirmDelete(kRangeCode)) {
        TDataMod& d = catalog();
        reload(keyOf(d.Proiz_Otkr, "ID_PROIZVODIT_OTKR"), keyOf(d.MaterialFurnitura, "ID_MATERIAL"), 0);
    }
    DBGrid3Enter();
}
