#include "app/TfrmMain.h"

#include "app/Messages.h"
#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Settings.h"
#include "app/Windows.h"
#include "controls/ButtonLooks.h"
#include "controls/ftPnl.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/SqlText.h"
#include "dialogs/TfrmExit.h"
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
#include "i18n/Terms.h"
#include "resources/Flags.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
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

// One column caption: a field of a list and its term; `unit` adds the unit suffix.
struct Caption {
    DataSet* TDataMod::*list;
    const char* field;
    int term;
    bool unit = false;
};

// What a current code shows.
struct CategoryView {
    int code;
    int captionTerm;
    std::vector<Caption> captions;
    ListFrame* (*frame)(TfrmMain&);
    // The shared list whose statement names the category (0: the list has its own).
    DataSet* TDataMod::*statementList = nullptr;
    int statementCategory = 0;
};

constexpr bool U = true; // the caption takes the unit suffix

std::vector<Caption> oneGridCaptions(int nameTerm)
{
    return {{&TDataMod::MaterialOneGrid, "NAME_MAT", nameTerm}, {&TDataMod::MaterialOneGrid, "SEBEST", 33},
            {&TDataMod::MaterialOneGrid, "STOIM", 34}, {&TDataMod::MaterialOneGrid, "name_valuta", 135},
            {&TDataMod::MaterialOneGrid, "ID_SOVMEST", 264}};
}

const std::vector<CategoryView>& categoryViews()
{
    static const std::vector<CategoryView> views = [] {
        using D = TDataMod;
        std::vector<CategoryView> v = {
            {1, 1,
             {{&D::MaterialRama, "NAME_MAT", 1}, {&D::MaterialRama, "name_valuta", 135},
              {&D::MaterialRama, "ID_SOVMEST", 264}, {&D::MaterialRama, "R3", 38, U}, {&D::MaterialRama, "R4", 39, U},
              {&D::MaterialRama, "KOL_SHR_PM", 43, U}, {&D::MaterialRama, "PS", 44, U}, {&D::MaterialRama, "PP", 45, U},
              {&D::MaterialRama, "PPU", 46, U}, {&D::MaterialRama, "VYVIS", 47, U},
              {&D::MaterialRama, "VYVIS_POROG", 48, U}, {&D::MaterialRama, "NAME_USILITEL", 4},
              {&D::MaterialRama, "NAME_UP_PR", 41}, {&D::MaterialRama, "NAME_UP_ST", 42},
              {&D::MaterialRama, "NAME_SHURUP", 7}, {&D::MaterialRama, "NAME_KAPELNIC", 6},
              {&D::MaterialRama, "SEBEST", 33}, {&D::MaterialRama, "STOIM", 34}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameRama1; }},
            {2, 2,
             {{&D::Material_Dop1, "NAME_MAT", 13}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::Material_Dop2, "NAME_MAT", 7}, {&D::Material_Dop2, "KOLVO", 63},
              {&D::MaterialImpost, "NAME_MAT", 2}, {&D::MaterialImpost, "name_valuta", 135},
              {&D::MaterialImpost, "ID_SOVMEST", 264}, {&D::MaterialImpost, "R3", 38, U},
              {&D::MaterialImpost, "R4", 39, U}, {&D::MaterialImpost, "R5", 40, U},
              {&D::MaterialImpost, "KOL_SHR_PM", 43, U}, {&D::MaterialImpost, "PS", 44, U},
              {&D::MaterialImpost, "PP", 45, U}, {&D::MaterialImpost, "PPU", 46, U},
              {&D::MaterialImpost, "VYVIS", 47, U}, {&D::MaterialImpost, "NAME_USILITEL", 4},
              {&D::MaterialImpost, "NAME_UP_PR", 41}, {&D::MaterialImpost, "NAME_UP_ST", 42},
              {&D::MaterialImpost, "NAME_SHURUP", 7}, {&D::MaterialImpost, "SEBEST", 33},
              {&D::MaterialImpost, "STOIM", 34}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameImpost1; }},
            {3, 3,
             {{&D::MaterialStvorka, "NAME_MAT", 3}, {&D::MaterialStvorka, "name_valuta", 135},
              {&D::MaterialStvorka, "ID_SOVMEST", 264}, {&D::MaterialStvorka, "name_type_stv", 266},
              {&D::MaterialStvorka, "R3", 38, U}, {&D::MaterialStvorka, "R4", 39, U},
              {&D::MaterialStvorka, "KOL_SHR_PM", 43, U}, {&D::MaterialStvorka, "PS", 44, U},
              {&D::MaterialStvorka, "PP", 45, U}, {&D::MaterialStvorka, "PPU", 46, U},
              {&D::MaterialStvorka, "VYVIS", 47, U}, {&D::MaterialStvorka, "NAME_USILITEL", 4},
              {&D::MaterialStvorka, "NAME_UP_PR", 41}, {&D::MaterialStvorka, "NAME_UP_ST", 42},
              {&D::MaterialStvorka, "NAME_SHURUP", 7}, {&D::MaterialStvorka, "SEBEST", 33},
              {&D::MaterialStvorka, "STOIM", 34}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameStvorka1; }},
            {4, 4,
             {{&D::MaterialUsilitel, "NAME_MAT", 4}, {&D::MaterialUsilitel, "name_valuta", 135},
              {&D::MaterialUsilitel, "ID_SOVMEST", 264}, {&D::MaterialUsilitel, "PPU", 45, U},
              {&D::MaterialUsilitel, "SEBEST", 33}, {&D::MaterialUsilitel, "STOIM", 34}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameUsilitel1; }},
            {11, 15,
             {{&D::Material_Dop1, "NAME_MAT", 7}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::MaterialPetli, "NAME_MAT", 15}, {&D::MaterialPetli, "SEBEST", 33}, {&D::MaterialPetli, "STOIM", 34},
              {&D::MaterialPetli, "name_valuta", 135}, {&D::MaterialPetli, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FramePetli1; }},
            {12, 9,
             {{&D::Material_Dop1, "NAME_MAT", 13}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::Material_Dop2, "NAME_MAT", 7}, {&D::Material_Dop2, "KOLVO", 63},
              {&D::Material_Dop3, "NAME_MAT", 14}, {&D::Material_Dop3, "KOLVO", 63},
              {&D::MaterialZamok, "NAME_MAT", 9}, {&D::MaterialZamok, "NAME_OTVET_LEVO", 65},
              {&D::MaterialZamok, "NAME_OTVET_PRAVO", 66}, {&D::MaterialZamok, "NAME_OTVET_SHT_LEVO", 67},
              {&D::MaterialZamok, "NAME_OTVET_SHT_PRAVO", 68}, {&D::MaterialZamok, "SEBEST", 33},
              {&D::MaterialZamok, "STOIM", 34}, {&D::MaterialZamok, "name_valuta", 135},
              {&D::MaterialZamok, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameZamok1; }},
            {15, 16,
             {{&D::Material_Dop1, "NAME_MAT", 13}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::Material_Dop2, "NAME_MAT", 10}, {&D::Material_Dop2, "KOLVO", 63},
              {&D::Material_Dop3, "NAME_MAT", 11}, {&D::Material_Dop3, "KOLVO", 63},
              {&D::Material_Dop4, "NAME_MAT", 7}, {&D::Material_Dop4, "KOLVO", 63},
              {&D::Material_Dop5, "NAME_MAT", 15}, {&D::Material_Dop5, "KOLVO", 63},
              {&D::Material_Dop6, "NAME_MAT", 8}, {&D::Material_Dop6, "KOLVO", 63},
              {&D::MaterialSetka, "NAME_MAT", 16}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameSetka1; }},
            {18, 17,
             {{&D::MaterialPRZAP, "NAME_MAT", 17}, {&D::MaterialPRZAP, "NAME_SHTAPIK", 21},
              {&D::MaterialPRZAP, "SEBEST", 33}, {&D::MaterialPRZAP, "STOIM", 34},
              {&D::MaterialPRZAP, "name_valuta", 135}, {&D::MaterialPRZAP, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FramePRZAP1; }},
            {19, 20,
             {{&D::MaterialPLZAP, "NAME_MAT", 20}, {&D::MaterialPLZAP, "NAME_SHTAPIK", 21},
              {&D::MaterialPLZAP, "SEBEST", 33}, {&D::MaterialPLZAP, "STOIM", 34},
              {&D::MaterialPLZAP, "name_valuta", 135}, {&D::MaterialPLZAP, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FramePLZAP1; }},
            {22, 22,
             {{&D::MaterialPorog, "NAME_MAT", 22}, {&D::MaterialPorog, "SEBEST", 33}, {&D::MaterialPorog, "STOIM", 34},
              {&D::MaterialPorog, "NAME_UPLOTNENIE", 5}, {&D::MaterialPorog, "PP", 48, U},
              {&D::Material_Dop1, "NAME_MAT", 13}, {&D::Material_Dop1, "KOLVO", 63},
              {&D::Material_Dop2, "NAME_MAT", 7}, {&D::Material_Dop2, "KOLVO", 63},
              {&D::Material_Dop3, "NAME_MAT", 10}, {&D::Material_Dop3, "KOLVO", 63},
              {&D::MaterialPorog, "name_valuta", 135}, {&D::MaterialPorog, "ID_SOVMEST", 264}},
             [](TfrmMain& m) -> ListFrame* { return m.FramePorog1; }},
            {65, 253,
             {{&D::ZATRATI, "NAME_MAT", 253}, {&D::ZATRATI, "name_type_zat", 257},
              {&D::ZATRATI, "name_type_val", 256}, {&D::ZATRATI, "STOIM", 254}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameZATRATI1; }},
            {68, 234,
             {{&D::qrOtliv, "NAME_MAT", 234}, {&D::qrOtliv, "SEBEST", 33}, {&D::qrOtliv, "STOIM", 34},
              {&D::qrOtliv, "name_valuta", 135}, {&D::qrOtliv, "ID_SOVMEST", 264}, {&D::qrOtliv, "name_tip", 235}},
             [](TfrmMain& m) -> ListFrame* { return m.FrameOtliv1; }, &D::qrOtliv, 27},
        };
        // The simple categories share one view and one list: code, caption term, category.
        const int simple[][3] = {{5, 5, 5},    {6, 21, 6},   {7, 10, 7},   {8, 11, 8},
                                 {9, 12, 9},   {10, 13, 10}, {14, 8, 14},  {16, 6, 16},
                                 {17, 7, 17},  {20, 19, 20}, {67, 233, 26}};
        for (const auto& s : simple)
            v.push_back({s[0], s[1], oneGridCaptions(s[1]),
                         [](TfrmMain& m) -> ListFrame* { return m.FrameOneGrid1; }, &D::MaterialOneGrid, s[2]});
        return v;
    }();
    return views;
}

const CategoryView* categoryView(int code)
{
    for (const CategoryView& view : categoryViews()) {
        if (view.code == code)
            return &view;
    }
    return nullptr;
}

// Captions of the fittings view (its lists are prepared by its own menu item).
const std::vector<Caption>& fittingsCaptions()
{
    using D = TDataMod;
    static const std::vector<Caption> captions = {
        {&D::MaterialFurnitura, "NAME_MAT", 14}, {&D::MaterialFurnitura, "NAME_SHURUP", 7},
        {&D::MaterialFurnitura, "KOL_SHR_PM", 63}, {&D::MaterialFurnitura, "SEBEST", 33},
        {&D::MaterialFurnitura, "STOIM", 34}, {&D::MaterialFurnitura, "name_valuta", 135},
        {&D::MaterialFurnitura, "ID_SOVMEST", 264}, {&D::Proiz_Otkr, "NAME", 14}};
    return captions;
}

// The caption of a length: the term, ", " and the unit; null while the unit
// system is unknown (the caption then keeps what it had).
QString lengthCaption(int term)
{
    switch (prog::state().units) {
    case prog::kMillimetres:
        return i18n::term(term) + QStringLiteral(", ") + i18n::term(148);
    case prog::kInches:
        return i18n::term(term) + QStringLiteral(", ") + i18n::term(245);
    default:
        return QString();
    }
}

void applyCaptions(TDataMod& data, const std::vector<Caption>& captions)
{
    for (const Caption& caption : captions) {
        const QString text = caption.unit ? lengthCaption(caption.term) : i18n::term(caption.term);
        if (!text.isNull())
            (data.*(caption.list))->setDisplayLabel(QLatin1String(caption.field), text);
    }
}

QAction* menuItem(QMenu* menu, const char* name)
{
    auto* item = menu->addAction(QString());
    item->setObjectName(QLatin1String(name));
    return item;
}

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
    setMinimumSize(640, 480);
    move(kDesignLeft, kDesignTop);
    resize(kDesignWidth, kDesignHeight);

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

    createFrames();
    setDataModule(dataMod ? dataMod : app::windows().DataMod);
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
    struct Item {
        QAction* TfrmMain::*member;
        const char* name;
        int code;
    };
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
    Furnitura1 = menuItem(Materials1, "Furnitura1");
    connect(Furnitura1, &QAction::triggered, this, &TfrmMain::Furnitura1Click);
    addCategories(Materials1, {{&TfrmMain::Petli1, "Petli1", 11}, {&TfrmMain::Setka1, "Setka1", 15}});
    PRZAP1 = subMenu(this, "PRZAP1");
    Materials1->addMenu(PRZAP1);
    addCategories(PRZAP1, {{&TfrmMain::Steklopaket1, "Steklopaket1", 18}, {&TfrmMain::Steklo1, "Steklo1", 20},
                           {&TfrmMain::Distancia1, "Distancia1", 21}, {&TfrmMain::Ugolok1, "Ugolok1", 23}});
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
    Language1 = subMenu(this, "Language1");
    Options1->addMenu(Language1);
    auto* languages = new QActionGroup(this);
    const struct {
        QAction* TfrmMain::*member;
        const char* name;
        const char* caption;
        int language;
    } languageItems[] = {
        {&TfrmMain::Bulgarian1, "Bulgarian1", "Bulgarian", 3}, {&TfrmMain::Dutch1, "Dutch1", "Dutch", 10},
        {&TfrmMain::English1, "English1", "English", 1},       {&TfrmMain::French1, "French1", "French", 11},
        {&TfrmMain::German1, "German1", "German", 5},          {&TfrmMain::Russian1, "Russian1", "Russian", 2},
        {&TfrmMain::Swedish1, "Swedish1", "Swedish", 8},       {&TfrmMain::Turkish1, "Turkish1", "Turkish", 4},
        {&TfrmMain::Ukrainian1, "Ukrainian1", "Ukrainian", 7},
    };
    for (const auto& item : languageItems) {
        QAction* action = menuItem(Language1, item.name);
        action->setText(QLatin1String(item.caption));
        action->setIcon(flags::flag(item.language));
        action->setCheckable(true);
        languages->addAction(action);
        this->*(item.member) = action;
        const int language = item.language;
        connect(action, &QAction::triggered, this, [this, language] { languageClick(language); });
    }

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
}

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
        frame->setObjectName(frame->objectName() + QLatin1Char('1'));
        pnlFrame->addWidget(frame);
    }
    FrameConsole1 = new TFrameConsole(pnlFrame);
    FrameConsole1->setObjectName(QStringLiteral("FrameConsole1"));
    pnlFrame->addWidget(FrameConsole1);
}

void TfrmMain::setDataModule(TDataMod* dataMod)
{
    if (!dataMod || dataMod == m_data)
        return;
    m_data = dataMod;
    for (ListFrame* frame : m_listFrames)
        frame->attach(*dataMod);
    connect(dataMod, &TDataMod::producerNameChanged, FrameFurnitura1,
            [this](const QString& name) { FrameFurnitura1->Edit9->setText(name.trimmed()); });
}

void TfrmMain::FormCreate()
{
    prog::State& state = prog::state();
    state.firstActivation = 1;
    state.programId = QLatin1String(prog::kProgramIdentifier);

    settings::Record initial;
    initial.setPlacement(x(), y(), width(), height());
    initial.setWindowState(settings::kStateNormal);
    initial.setLanguage(state.language);
    initial.setUnits(prog::kMillimetres);
    initial.setWelcome(1);
    const settings::Reading reading = settings::readSettings(initial);
    state.settingsRecord = reading.record.bytes();
    if (reading.result != settings::ReadResult::Read) {
        // The program starts with its design placement and tells the user once it is up.
        m_settingsProblem = reading.problem;
        return;
    }
    const settings::Record& record = reading.record;
    move(record.left(), record.top());
    resize(record.width(), record.height());
    if (record.windowState() == settings::kStateMinimised)
        setWindowState(Qt::WindowMinimized);
    else if (record.windowState() == settings::kStateMaximised)
        setWindowState(Qt::WindowMaximized);
    state.language = record.language();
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
    categoryClick(1);
    if (!m_settingsProblem.isEmpty()) {
        const QString problem = std::exchange(m_settingsProblem, QString());
        QMetaObject::invokeMethod(this, [problem] { app::showMessage(problem); }, Qt::QueuedConnection);
    }
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    TfrmExit* confirmation = app::windows().frmExit;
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
    settings::Record record(state.settingsRecord);
    const Qt::WindowStates windowStates = windowState();
    // A minimised or maximised window keeps the normal placement it had.
    if (!(windowStates & (Qt::WindowMinimized | Qt::WindowMaximized)))
        record.setPlacement(x(), y(), width(), height());
    if (state.units == prog::kMillimetres || state.units == prog::kInches)
        record.setUnits(state.units);
    record.setWindowState(windowStates & Qt::WindowMinimized   ? settings::kStateMinimised
                          : windowStates & Qt::WindowMaximized ? settings::kStateMaximised
                                                               : settings::kStateNormal);
    record.setLanguage(state.language);
    record.setWelcome(state.welcome);
    record.clearReservedTexts();
    state.settingsRecord = record.bytes();
    // The program still ends when the file cannot be written; the user is told.
    const QString problem = settings::save_settings(record);
    if (!problem.isEmpty())
        app::showMessage(problem);
}

void TfrmMain::categoryClick(int code)
{
    prog::state().currentCode = code;
    Otobragenie_Frame(code);
}

void TfrmMain::Otobragenie_Frame(int code)
{
    if (!m_data)
        return;
    if (code == 49) {
        showConsole();
        return;
    }
    const CategoryView* view = categoryView(code);
    if (!view)
        return;

    const QString caption = i18n::term(view->captionTerm);
    Label1->setText(code == 65 ? caption + QStringLiteral("  ") : QStringLiteral("  ") + caption + QStringLiteral("  "));
    applyCaptions(*m_data, view->captions);
    if (view->statementList) {
        // The list is opened once, by ActivateFrameList right after.
        DataSet* list = m_data->*(view->statementList);
        list->close();
        list->setStatement((QStringLiteral("select * from MATERIAL where id_kategor=") + sql::number(view->statementCategory)
                            + QStringLiteral(" order by name_mat;")).trimmed());
    }
    ListFrame* frame = view->frame(*this);
    SetFrameButtonHints(frame->ADD, frame->EDIT, frame->DEL);
    ActivateFrameList(frame, frame->list(), frame->DBGrid1, frame->ADD, frame->EDIT, frame->DEL, frame->MenuItem1,
                      frame->MenuItem2, frame->MenuItem3, frame->Refresh1);
}

void TfrmMain::showConsole()
{
    Label1->setText(QStringLiteral("  ") + i18n::term(23) + QStringLiteral("  "));
    TFrameConsole& console = *FrameConsole1;
    console.Label1->setText(i18n::term(121));
    console.Label2->setText(i18n::term(122));
    console.Label3->setText(i18n::term(123));
    const QString tolerance = lengthCaption(97);
    if (!tolerance.isNull())
        console.Label4->setText(tolerance);
    DataSet* positions[] = {m_data->Console1, m_data->Console2, m_data->Console3};
    QLineEdit* materials[] = {console.Edit1, console.Edit2, console.Edit3};
    QLineEdit* tolerances[] = {console.Edit4, console.Edit5, console.Edit6};
    for (int i = 0; i < 3; ++i) {
        positions[i]->reopen();
        materials[i]->setText(positions[i]->fieldText(QStringLiteral("NAME_MAT")).trimmed());
        tolerances[i]->setText(QString::number(positions[i]->fieldInteger(QStringLiteral("DOPUSK"))));
    }
    pnlFrame->setCurrentWidget(FrameConsole1);
    console.Edit1->setFocus();
}

void TfrmMain::Furnitura1Click()
{
    if (!m_data)
        return;
    prog::state().currentCode = TFrameFurnitura::kCode;
    Label1->setText(QStringLiteral("  ") + i18n::term(14) + QStringLiteral("  "));
    applyCaptions(*m_data, fittingsCaptions());
    TFrameFurnitura& frame = *FrameFurnitura1;
    SetFrameButtonHints(frame.ADD, frame.EDIT, frame.DEL);
    frame.Label9->setText(i18n::term(14));
    frame.MenuItem1->setText(i18n::term(25));
    frame.MenuItem2->setText(i18n::term(26));
    frame.MenuItem3->setText(i18n::term(27));
    frame.Refresh1->setText(i18n::term(28));
    // Reopening the producers brings the first producer's fittings and name.
    m_data->Proiz_Otkr->reopen();
    pnlFrame->setCurrentWidget(&frame);
    frame.DBGrid1->setFocus();
    frame.DBGrid1Enter();
}

void TfrmMain::OnEnterDBGrid(TFtSpeedButton* add, TFtSpeedButton* edit, TFtSpeedButton* del, DataSet* list,
                             QAction* item1, QAction* item2, QAction* item3)
{
    add->setEnabled(true);
    item1->setEnabled(true);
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
    item1->setText(i18n::term(25));
    item2->setText(i18n::term(26));
    item3->setText(i18n::term(27));
    refresh->setText(i18n::term(28));
    list->close();
    list->open();
    pnlFrame->setCurrentWidget(frame);
    grid->setFocus();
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
    return m_data && m_data->nameMayBeUsed(table, keyColumn, nameColumn, value, ownKey);
}

QString TfrmMain::converttodot(const QString& text)
{
    return sql::converttodot(text);
}

void TfrmMain::localization_menu()
{
    const struct {
        QAction* TfrmMain::*item;
        int language;
    } checks[] = {{&TfrmMain::English1, 1}, {&TfrmMain::Russian1, 2}, {&TfrmMain::Bulgarian1, 3},
                  {&TfrmMain::Turkish1, 4}, {&TfrmMain::German1, 5},  {&TfrmMain::Ukrainian1, 7},
                  {&TfrmMain::Swedish1, 8}, {&TfrmMain::Dutch1, 10},  {&TfrmMain::French1, 11}};
    for (const auto& check : checks) {
        if (check.language == prog::state().language)
            (this->*(check.item))->setChecked(true);
    }

    const std::pair<QAction*, int> captions[] = {
        {Materials1->menuAction(), 0}, {Rama1, 1},        {Impost1, 2},      {Stvorka1, 3},
        {Usilitel1, 4},                {Uplotnenie1, 5},  {Kapelnic1, 6},    {Shurup1, 7},
        {Ruchka1, 8},                  {Zamok1, 9},       {Podokon1, 233},   {Otliv1, 234},
        {MP1, 10},                     {MKVA1, 11},       {KG1, 12},         {SHT1, 13},
        {Furnitura1, 14},              {Petli1, 15},      {Setka1, 16},      {PRZAP1->menuAction(), 17},
        {Steklopaket1, 18},            {Steklo1, 19},     {PLZAP1, 20},      {Shtapik1, 21},
        {Porog1, 22},                  {Posicia1->menuAction(), 107},        {Console1, 23},
        {Zatrati1, 253},               {Options1->menuAction(), 35},         {Settings1, 114},
        {Language1->menuAction(), 70}, {Help1->menuAction(), 29},            {Manual1, 30},
        {www1, 31},                    {About1, 32},
    };
    for (const auto& [item, term] : captions)
        item->setText(i18n::term(term));
}

void TfrmMain::languageClick(int language)
{
    prog::state().language = std::uint8_t(language);
    setWindowTitle(i18n::term(61));
    localization_menu();
    Otobragenie_Frame(prog::state().currentCode);
}

void TfrmMain::Manual1Click()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(i18n::term(246))));
}

void TfrmMain::www1Click()
{
    QDesktopServices::openUrl(QUrl::fromUserInput(i18n::term(229)));
}
