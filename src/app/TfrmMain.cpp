/*
 * Builds the main window from its menu bar, caption bar, stacked frame area and status bar, then
 * attaches every category frame to the data module. Each category menu item carries a numeric
 * code. categoryClick stores that code as the current code, and Otobragenie_Frame looks up the
 * code's view, sets the captions and the list's statement, and hands the frame to
 * ActivateFrameList, which reopens the list and sets the command states through OnEnterDBGrid.
 * FormCreate reads the settings before the window appears, FormShow restores the remembered view
 * at the first show, and closeEvent writes the settings and view memory back once the user
 * confirms.
 */
#include "app/TfrmMain.h"

#include "app/CatalogStatus.h"
#include "app/CategoryViews.h"
#include "app/FramePlacement.h"
#include "app/FrameTexts.h"
#include "app/Help.h"
#include "app/Messages.h"
#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Settings.h"
#include "app/ViewMemory.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/ftPnl.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/SqlText.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmExit.h"
#include "dialogs/TfrmOptions.h"
#include "dialogs/TfrmStart.h"
#include "finding/Finder.h"
#include "frames/DataGrid.h"
#include "frames/TFrameConsole.h"
#include "frames/TFrameFurnitura.h"
#include "frames/TFrameImpost.h"
#include "frames/TFrameOneGrid.h"
#include "frames/TFrameOtliv.h"
#include "frames/TFramePLZAP.h"
#include "frames/TFramePRZAP.h"
#include "frames/TFramePetli.h"
#include "frames/TFramePorog.h"
#include "frames/TFrameRama.h"
#include "frames/TFrameSetka.h"
#include "frames/TFrameStvorka.h"
#include "frames/TFrameUsilitel.h"
#include "frames/TFrameZATRATI.h"
#include "frames/TFrameZamok.h"
#include "i18n/Localization.h"
#include "i18n/Terms.h"
#include "resources/Flags.h"

#include <QGuiApplication>
#include <QScreen>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {

// The item starts with no text; localization_menu fills the captions later. The object name lets
// code find the item by name, as the language lookup below does with findChild.
QAction* menuItem(QMenu* menu, const char* name)
{
    auto* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    return item;
}

// The menu and its menuAction share one object name, so a lookup by that name finds the submenu
// whether it searches menus or actions.
QMenu* subMenu(QWidget* parent, const char* name)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

TfrmMain::TfrmMain(TDataMod* dataMod, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    // The design rectangle is only the starting placement; FormCreate may move the window to the
    // placement stored in the settings file.
    app::setMinimumFrameSize(*this, QSize(640, 480));
    app::placeByFrame(*this, QRect(kDesignLeft, kDesignTop, kDesignWidth, kDesignHeight));

    createMenu();

    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    pnlKategor = new TFtPanel(client);
    pnlKategor->setObjectName(QStringLiteral("pnlKategor"));
    pnlKategor->setFixedHeight(25);
    pnlKategor->setColorRight(controls::kSkyBlue);
    Label1 = new QLabel(pnlKategor);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    auto* caption = new QHBoxLayout(pnlKategor);
    caption->setContentsMargins(0, 0, 0, 0);
    caption->addWidget(Label1);

    pnlFrame = new QStackedWidget(client);
    pnlFrame->setObjectName(QStringLiteral("pnlFrame"));
    column->addWidget(pnlKategor);
    column->addWidget(pnlFrame, 1);
    setCentralWidget(client);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(StatusBar1);
    // m_status must exist before setDataModule, which passes it the database name.
    m_status = new CatalogStatus(StatusBar1);

    // The finding windows do the work; the main window only gives them their keys.
    m_finder = new finding::Finder(*this);
    WhereUsed1 = new QAction(this);
    WhereUsed1->setObjectName(QStringLiteral("WhereUsed1"));
    WhereUsed1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    connect(WhereUsed1, &QAction::triggered, m_finder, [this] { m_finder->showWhereUsed(); });
    FindAll1 = new QAction(this);
    FindAll1->setObjectName(QStringLiteral("FindAll1"));
    FindAll1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    connect(FindAll1, &QAction::triggered, m_finder, &finding::Finder::showFindInCatalog);
    // Adding the two actions to the window makes their shortcuts work without their being in any
    // menu.
    addActions({WhereUsed1, FindAll1});

    // The frames must exist before setDataModule, because it attaches every list frame and
    // FrameConsole1 to the module.
    createFrames();
    // When both this argument and app::windows().DataMod are null, setDataModule returns early and
    // the frames stay unattached.
    setDataModule(dataMod ? dataMod : app::windows().DataMod);
    connect(&i18n::languageSwitch(), &i18n::LanguageSwitch::languageChanged, this, &TfrmMain::applyLanguage);
    // FormCreate runs last, after the frames exist, because it may replace the design placement
    // with the stored one.
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::createMenu()
{
    MMenu = new QMenuBar(this);
    MMenu->setObjectName(QStringLiteral("MMenu"));
    setMenuBar(MMenu);

    Materials1 = subMenu(this, "Materials1");
    MMenu->addMenu(Materials1);
    // One table row per category item: the member that receives the action, its object name and
    // the category code passed to categoryClick.
    struct Item {
        QAction* TfrmMain::*member;
        const char* name;
        int code;
    };
    // Stores each new action through its pointer-to-member and captures the code by value. For
    // example, {&TfrmMain::Rama1, "Rama1", 1} sets Rama1, and clicking it calls categoryClick(1).
    const auto addCategories = [this](QMenu* menu, std::initializer_list<Item> items) {
        for (const Item& item : items) {
            QAction* action = menuItem(menu, item.name);
            this->*(item.member) = action;
            const int code = item.code;
            connect(action, &QAction::triggered, this, [this, code] { categoryClick(code); });
        }
    };
    addCategories(Materials1, {{&TfrmMain::Rama1, "Rama1", 1}, {&TfrmMain::Impost1, "Impost1", 2},
                               {&TfrmMain::Stvorka1, "Stvorka1", 3}});
    N3 = Materials1->addSeparator();
    N3->setObjectName(QStringLiteral("N3"));
    addCategories(Materials1, {{&TfrmMain::Usilitel1, "Usilitel1", 4}, {&TfrmMain::Uplotnenie1, "Uplotnenie1", 5},
                               {&TfrmMain::Kapelnic1, "Kapelnic1", 16}, {&TfrmMain::Shurup1, "Shurup1", 17},
                               {&TfrmMain::Ruchka1, "Ruchka1", 14}, {&TfrmMain::Zamok1, "Zamok1", 12},
                               {&TfrmMain::Podokon1, "Podokon1", 67}, {&TfrmMain::Otliv1, "Otliv1", 68},
                               {&TfrmMain::MP1, "MP1", 7}, {&TfrmMain::MKVA1, "MKVA1", 8},
                               {&TfrmMain::KG1, "KG1", 9}, {&TfrmMain::SHT1, "SHT1", 10}});
    // The fittings item has its own handler instead of a category code, because Furnitura1Click
    // shows its frame without going through Otobragenie_Frame.
    Furnitura1 = menuItem(Materials1, "Furnitura1");
    connect(Furnitura1, &QAction::triggered, this, &TfrmMain::Furnitura1Click);
    addCategories(Materials1, {{&TfrmMain::Petli1, "Petli1", 11}, {&TfrmMain::Setka1, "Setka1", 15}});
    PRZAP1 = subMenu(this, "PRZAP1");
    Materials1->addMenu(PRZAP1);
    addCategories(PRZAP1, {{&TfrmMain::Steklopaket1, "Steklopaket1", 18}, {&TfrmMain::Steklo1, "Steklo1", 20},
                           {&TfrmMain::Distancia1, "Distancia1", 21}, {&TfrmMain::Ugolok1, "Ugolok1", 23}});
    // These three members are still created and assigned, but hiding and disabling them keeps them
    // out of the menu and stops them from triggering.
    for (QAction* unused : {Steklo1, Distancia1, Ugolok1}) {
        unused->setVisible(false);
        unused->setEnabled(false);
    }
    addCategories(Materials1, {{&TfrmMain::PLZAP1, "PLZAP1", 19}, {&TfrmMain::Shtapik1, "Shtapik1", 6},
                               {&TfrmMain::Porog1, "Porog1", 22}});

    Posicia1 = subMenu(this, "Posicia1");
    MMenu->addMenu(Posicia1);
    addCategories(Posicia1, {{&TfrmMain::Console1, "Console1", 49}, {&TfrmMain::Zatrati1, "Zatrati1", 65}});

    Options1 = subMenu(this, "Options1");
    MMenu->addMenu(Options1);
    Settings1 = menuItem(Options1, "Settings1");
    connect(Settings1, &QAction::triggered, this, &TfrmMain::Settings1Click);
    Language1 = subMenu(this, "Language1");
    Options1->addMenu(Language1);
    // The group is exclusive by default, so checking one language item unchecks the one checked
    // before.
    auto* languages = new QActionGroup(this);
    for (const i18n::LanguageItem& item : i18n::languageItems()) {
        QAction* action = menuItem(Language1, item.name);
        action->setText(QLatin1String(item.caption));
        action->setIcon(flags::flag(item.language));
        action->setCheckable(true);
        languages->addAction(action);
        const int language = item.language;
        connect(action, &QAction::triggered, this, [this, language] { languageClick(language); });
    }
    // Each named language member is looked up by object name among the items the loop above
    // created. If no item has that name, findChild returns null and the member stays null.
    const std::pair<QAction* TfrmMain::*, const char*> languageMembers[] = {
        {&TfrmMain::Bulgarian1, "Bulgarian1"}, {&TfrmMain::Dutch1, "Dutch1"},     {&TfrmMain::English1, "English1"},
        {&TfrmMain::French1, "French1"},       {&TfrmMain::German1, "German1"},   {&TfrmMain::Russian1, "Russian1"},
        {&TfrmMain::Swedish1, "Swedish1"},     {&TfrmMain::Turkish1, "Turkish1"}, {&TfrmMain::Ukrainian1, "Ukrainian1"}};
    for (const auto& [member, name] : languageMembers)
        this->*member = Language1->findChild<QAction*>(QLatin1String(name));

    Help1 = subMenu(this, "Help1");
    MMenu->addMenu(Help1);
    Manual1 = menuItem(Help1, "Manual1");
    Manual1->setShortcut(QKeySequence(Qt::Key_F1));
    Manual1->setShortcutContext(Qt::ApplicationShortcut);
    connect(Manual1, &QAction::triggered, this, &TfrmMain::Manual1Click);
    www1 = menuItem(Help1, "www1");
    connect(www1, &QAction::triggered, this, &TfrmMain::www1Click);
    N1 = Help1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    About1 = menuItem(Help1, "About1");
    connect(About1, &QAction::triggered, this, &TfrmMain::About1Click);
}

// Every frame is built with this window as its owner and is then placed in the stacked frame area.
void TfrmMain::createFrames()
{
    TfrmMain& self = *this;
    FrameRama1 = new TFrameRama(self);
    FrameImpost1 = new TFrameImpost(self);
    FrameStvorka1 = new TFrameStvorka(self);
    FrameUsilitel1 = new TFrameUsilitel(self);
    FrameOneGrid1 = new TFrameOneGrid(self);
    FramePetli1 = new TFramePetli(self);
    FrameZamok1 = new TFrameZamok(self);
    FrameFurnitura1 = new TFrameFurnitura(self);
    FrameSetka1 = new TFrameSetka(self);
    FramePRZAP1 = new TFramePRZAP(self);
    FramePLZAP1 = new TFramePLZAP(self);
    FramePorog1 = new TFramePorog(self);
    FrameZATRATI1 = new TFrameZATRATI(self);
    FrameOtliv1 = new TFrameOtliv(self);
    m_listFrames = {FrameRama1,     FrameImpost1, FrameStvorka1, FrameUsilitel1, FrameOneGrid1,
                    FramePetli1,    FrameZamok1,  FrameFurnitura1, FrameSetka1,  FramePRZAP1,
                    FramePLZAP1,    FramePorog1,  FrameZATRATI1, FrameOtliv1};
    for (ListFrame* frame : m_listFrames) {
        // Appends '1' to whatever object name the frame's constructor set. viewmemory stores grid
        // paths made of these names, so changing a name loses that grid's remembered widths and
        // sort.
        frame->setObjectName(frame->objectName() + QLatin1Char('1'));
        pnlFrame->addWidget(frame);
    }
    // The console is not a ListFrame, so it stays out of m_listFrames and is added and attached
    // separately.
    FrameConsole1 = new TFrameConsole(pnlFrame);
    FrameConsole1->setObjectName(QStringLiteral("FrameConsole1"));
    pnlFrame->addWidget(FrameConsole1);
}

void TfrmMain::setDataModule(TDataMod* dataMod)
{
    // A null module or the module already held changes nothing, so the producer-name connection
    // below is made once for each distinct module.
    if (!dataMod || dataMod == m_data)
        return;
    m_data = dataMod;
    m_status->setDatabaseName(dataMod->databaseName());
    for (ListFrame* frame : m_listFrames)
        frame->attach(*dataMod);
    FrameConsole1->attach(*dataMod);
    // FrameFurnitura1 is the context object, so the connection ends when that frame is destroyed.
    // The name is trimmed before it goes into Edit9.
    connect(dataMod, &TDataMod::producerNameChanged, FrameFurnitura1,
            [this](const QString& name) { FrameFurnitura1->Edit9->setText(name.trimmed()); });
}

void TfrmMain::FormCreate()
{
    prog::State& state = prog::state();
    state.firstActivation = 1;
    state.programId = QLatin1String(prog::kProgramIdentifier);

    // The record handed to readSettings starts from the current placement, a normal window state,
    // the current language, millimetres and the welcome flag set to 1.
    settings::Record initial;
    const QRect frame = app::framePlacement(*this);
    initial.setPlacement(frame.x(), frame.y(), frame.width(), frame.height());
    initial.setWindowState(settings::kStateNormal);
    initial.setLanguage(state.language);
    initial.setUnits(prog::kMillimetres);
    initial.setWelcome(1);
    const settings::Reading reading = settings::readSettings(initial);
    // The record's bytes are kept in the program state so that writeSettingsAtExit starts from the
    // same record and keeps the fields this window never sets.
    state.settingsRecord = reading.record.bytes();
    if (!reading.problem.isEmpty()) {
        // The program starts with its design placement and tells the user once it is up.
        m_settingsProblem = reading.problem;
        // Returning here skips every stored value, so the window keeps its design placement and
        // the state keeps its current language, units and welcome flag.
        return;
    }
    const settings::Record& record = reading.record;
    // The record holds the outer frame, title bar and borders included; a
    // placement no screen shows (a damaged file) is brought back onto one.
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // usablePlacement receives the stored rectangle, the available area of each screen and the
    // current rectangle, which serves as the fallback.
    app::placeByFrame(*this, settings::usablePlacement(QRect(record.left(), record.top(), record.width(), record.height()),
                                                       screens, QRect(x(), y(), width(), height())));
    if (record.windowState() == settings::kStateMinimised)
        setWindowState(Qt::WindowMinimized);
    else if (record.windowState() == settings::kStateMaximised)
        setWindowState(Qt::WindowMaximized);
    state.language = record.language();
    // Only the two known unit values are taken; any other stored value leaves state.units
    // unchanged.
    if (record.units() == prog::kMillimetres || record.units() == prog::kInches)
        state.units = record.units();
    state.welcome = record.welcome();
}

void TfrmMain::FormShow()
{
    // The texts first, then category 1 once: showing it before and again after
    // would only read the frame list twice.
    setWindowTitle(i18n::term(61));
    localization_menu();
    i18n::Localization_cxGrid();
    if (m_data)
        m_status->setDatabaseName(m_data->databaseName());
    // The category, widths and order the user left the last time.
    const viewmemory::State remembered = viewmemory::read();
    viewmemory::applyWidths(*this, remembered);
    // The fittings code goes to its own handler. Code 49 (the console) and any code that has a
    // category view are shown as stored; every other code, including a bad stored value, falls
    // back to category 1.
    if (remembered.code == TFrameFurnitura::kCode)
        Furnitura1Click();
    else
        categoryClick(remembered.code == 49 || app::categoryView(remembered.code) ? remembered.code : 1);
    // The sort is applied only after the category is shown, because ActivateFrameList resets the
    // grid's arrangement and would otherwise undo it.
    viewmemory::applySort(*this, remembered);
    if (!m_settingsProblem.isEmpty()) {
        // std::exchange clears the stored problem so it is reported once. The queued call shows
        // the message after the window is up, not inside the show event.
        const QString problem = std::exchange(m_settingsProblem, QString());
        QMetaObject::invokeMethod(this, [problem] { app::showMessage(problem); }, Qt::QueuedConnection);
    }
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // FormShow runs only at the first show; later show events, such as restoring the window from
    // minimised, skip it.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only an activation change that leaves this window active counts; losing focus does not call
    // FormActivate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TfrmMain::FormActivate()
{
    prog::State& state = prog::state();
    TfrmStart* welcome = app::windows().frmStart;
    // The welcome window appears only at the first activation, only while the welcome flag is 1
    // and only if that window exists. Clearing firstActivation keeps it from coming back.
    if (state.firstActivation != 1 || state.welcome != 1 || !welcome)
        return;
    state.firstActivation = 0;
    // After the activation has been handled, not inside it.
    QMetaObject::invokeMethod(this, [welcome] { modal::showModal(*welcome); }, Qt::QueuedConnection);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    TfrmExit* confirmation = app::windows().frmExit;
    // Without an exit window the close counts as confirmed. A result other than cancel or confirm
    // closes the window without writing the settings.
    const int result = confirmation ? modal::showModal(*confirmation) : modal::kConfirm;
    if (result == modal::kCancel) {
        event->ignore();
        return;
    }
    if (result == modal::kConfirm)
        writeSettingsAtExit();
    event->accept();
}

void TfrmMain::writeSettingsAtExit()
{
    prog::State& state = prog::state();
    // Starts from the record read at startup, so fields this method does not set keep the values
    // read from the file.
    settings::Record record(state.settingsRecord);
    const Qt::WindowStates windowStates = windowState();
    // A minimised or maximised window keeps the normal placement it had.
    if (!(windowStates & (Qt::WindowMinimized | Qt::WindowMaximized))) {
        const QRect frame = app::framePlacement(*this);
        record.setPlacement(frame.x(), frame.y(), frame.width(), frame.height());
    }
    if (state.units == prog::kMillimetres || state.units == prog::kInches)
        record.setUnits(state.units);
    // When both flags are set, the minimised state is stored.
    record.setWindowState(windowStates & Qt::WindowMinimized   ? settings::kStateMinimised
                          : windowStates & Qt::WindowMaximized ? settings::kStateMaximised
                                                               : settings::kStateNormal);
    record.setLanguage(state.language);
    record.setWelcome(state.welcome);
    record.clearReservedTexts();
    state.settingsRecord = record.bytes();
    // The program still ends when the file cannot be written; the user is told.
    viewmemory::write(viewmemory::capture(*this, m_shownCode));
    const QString problem = settings::save_settings(record);
    if (!problem.isEmpty())
        app::showMessage(problem);
}

void TfrmMain::categoryClick(int code)
{
    // The current code is stored even for a code that has no view, although Otobragenie_Frame then
    // changes nothing.
    prog::state().currentCode = code;
    Otobragenie_Frame(code);
}

void TfrmMain::Otobragenie_Frame(int code)
{
    // Without a data module nothing changes, not even m_shownCode.
    if (!m_data)
        return;
    if (code == 49) {
        m_shownCode = code;
        showConsole();
        return;
    }
    const app::CategoryView* view = app::categoryView(code);
    if (!view)
        return;
    m_shownCode = code;

    const QString caption = i18n::term(view->captionTerm);
    // The caption of code 65 gets trailing spaces only; every other caption is padded with two
    // spaces on both sides.
    Label1->setText(code == 65 ? caption + QStringLiteral("  ") : QStringLiteral("  ") + caption + QStringLiteral("  "));
    app::applyCaptions(*m_data, view->captions);
    // statementList points to a DataSet member of the data module. For category number 4 the
    // statement reads "select * from MATERIAL where id_kategor=4 order by name_mat;", assuming
    // sql::number writes the plain number.
    if (view->statementList) {
        // The list is opened once, by ActivateFrameList right after.
        DataSet* list = m_data->*(view->statementList);
        list->close();
        list->setStatement((QStringLiteral("select * from MATERIAL where id_kategor=") + sql::number(view->statementCategory)
                            + QStringLiteral(" order by name_mat;")).trimmed());
    }
    ListFrame* frame = view->frame(*this);
    frame->applyTexts(); // the frame's own texts, such as the group caption of its sub-lists
    // The hints are set on every show, so they follow a language switch.
    SetFrameButtonHints(frame->ADD, frame->EDIT, frame->DEL);
    ActivateFrameList(frame, frame->list(), frame->DBGrid1, frame->ADD, frame->EDIT, frame->DEL, frame->MenuItem1,
                      frame->MenuItem2, frame->MenuItem3, frame->Refresh1);
}

void TfrmMain::showConsole()
{
    // The console's caption comes from term 23, and its frame fills in its own texts and positions
    // before it is brought to the front.
    Label1->setText(QStringLiteral("  ") + i18n::term(23) + QStringLiteral("  "));
    FrameConsole1->applyTexts();
    FrameConsole1->showPositions();
    pnlFrame->setCurrentWidget(FrameConsole1);
    FrameConsole1->Edit1->setFocus();
}

// Without a data module the fittings view is not shown and the current code is left unchanged.
void TfrmMain::Furnitura1Click()
{
    if (!m_data)
        return;
    prog::state().currentCode = TFrameFurnitura::kCode;
    m_shownCode = TFrameFurnitura::kCode;
    Label1->setText(QStringLiteral("  ") + i18n::term(14) + QStringLiteral("  "));
    pnlFrame->setCurrentWidget(FrameFurnitura1);
    // The grid is reset before m_status follows it, so the status bar counts rows in the list's
    // own order.
    FrameFurnitura1->DBGrid1->resetArrangement();
    m_status->follow(FrameFurnitura1->DBGrid1);
    FrameFurnitura1->showView();
}

void TfrmMain::OnEnterDBGrid(TFtSpeedButton* add, TFtSpeedButton* edit, TFtSpeedButton* del, DataSet* list,
                             QAction* item1, QAction* item2, QAction* item3)
{
    add->setEnabled(true);
    item1->setEnabled(true);
    // A null list counts as having no rows. With recordCount 0, edit, delete and popup items 2 and
    // 3 are disabled, while add and item 1 stay enabled.
    const bool rows = list && list->recordCount() != 0;
    edit->setEnabled(rows);
    del->setEnabled(rows);
    item2->setEnabled(rows);
    item3->setEnabled(rows);
}

void TfrmMain::ActivateFrameList(QWidget* frame, DataSet* list, DataGrid* grid, TFtSpeedButton* add,
                                 TFtSpeedButton* edit, TFtSpeedButton* del, QAction* item1, QAction* item2,
                                 QAction* item3, QAction* refresh)
{
    // The popup texts are set again on every activation, so they follow a language switch.
    item1->setText(i18n::term(25));
    item2->setText(i18n::term(26));
    item3->setText(i18n::term(27));
    refresh->setText(i18n::term(28));
    grid->resetArrangement(); // a category shown anew comes in the list's own order
    m_status->follow(grid);
    // Closing and opening the list runs the statement Otobragenie_Frame has just set, even when
    // the list was already open.
    list->close();
    list->open();
    pnlFrame->setCurrentWidget(frame);
    grid->setFocus();
    // The command states are set last, after the open, so recordCount reflects the rows just
    // loaded.
    OnEnterDBGrid(add, edit, del, list, item1, item2, item3);
}

void TfrmMain::SetFrameButtonHints(TFtSpeedButton* add, TFtSpeedButton* edit, TFtSpeedButton* del)
{
    add->setHint(i18n::term(25));
    edit->setHint(i18n::term(26));
    del->setHint(i18n::term(27));
}

bool TfrmMain::proverka_unique_material(const QString& table, const QString& keyColumn, const QString& nameColumn,
                                        const QString& value, qint64 ownKey)
{
    // Without a data module the answer is false, so no name is accepted.
    return m_data && m_data->nameMayBeUsed(table, keyColumn, nameColumn, value, ownKey);
}

QString TfrmMain::converttodot(const QString& text)
{
    return sql::converttodot(text);
}

void TfrmMain::localization_menu()
{
    i18n::localization_menu(*this);
}

void TfrmMain::languageClick(int language)
{
    // applyLanguage runs when the switch reports languageChanged, through the connection made in
    // the constructor.
    i18n::languageSwitch().switchTo(language);
}

void TfrmMain::applyLanguage()
{
    setWindowTitle(i18n::term(61));
    localization_menu();
    app::Localization(*this);
    m_status->applyTexts();
    // Shows the current view again so that its captions and column captions are rebuilt in the new
    // language.
    Otobragenie_Frame(prog::state().currentCode);
}

void TfrmMain::Settings1Click()
{
    // If the options window does not exist, nothing happens; the same holds for the about window
    // below.
    if (TfrmOptions* options = app::windows().frmOptions)
        modal::showModal(*options);
}

void TfrmMain::About1Click()
{
    if (TfrmAbout* about = app::windows().frmAbout)
        modal::showModal(*about);
}

void TfrmMain::Manual1Click()
{
    app::openManual();
}

void TfrmMain::www1Click()
{
    // The web address is a translatable term, so it can differ from one language to another.
    app::openAddress(QUrl(i18n::term(229)));
}
