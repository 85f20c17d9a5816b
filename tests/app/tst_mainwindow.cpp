// The main window on the demo catalog: what each current code shows (caption
// bar, column captions by language and unit system, the frame in front, the
// statement of the shared lists), the menu, the language switch and the Help
// menu.

#include "CatalogFixture.h"
#include "ModalScript.h"

#include "app/Help.h"
#include "app/ProgramState.h"
#include "app/Windows.h"
#include "app/TfrmMain.h"
#include "controls/ftPnl.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/GridModel.h"
#include "dialogs/TfrmMessageOK.h"
#include "dialogs/TfrmOptions.h"
#include "frames/DataGrid.h"
#include "frames/ListFrame.h"
#include "frames/TFrameConsole.h"
#include "frames/TFrameFurnitura.h"
#include "frames/TFrameImpost.h"
#include "frames/TFrameStvorka.h"
#include "i18n/Localization.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// One demo catalog in a temporary folder serves every test. The main window and the data module
// under test sit on it, beside a separate reader connection that gives the expected values by
// plain SQL. init resets language, units and captured URLs before each test, so each test may
// change them freely.
class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CatalogFixture> m_catalog;
    // A connection of its own, so the expected row counts and values do not pass through the
    // TDataMod being tested.
    std::unique_ptr<CatalogConnection> m_reader;
    std::unique_ptr<TDataMod> m_data;
    std::unique_ptr<TfrmMain> m_main;
    // URLs that the Help menu would have opened, collected by openUrl instead of being launched.
    QList<QUrl> m_opened;

    // Object name of the widget currently on top of pnlFrame.
    QString front() const { return m_main->pnlFrame->currentWidget()->objectName(); }

    ListFrame* frame(const QString& name) const { return m_main->findChild<ListFrame*>(name); }

    // Expected row count for a category, counted directly in MATERIAL.
    int rowsOfCategory(int category)
    {
        return m_reader->value(QStringLiteral("select count(*) from MATERIAL where id_kategor=%1").arg(category)).toInt();
    }

public slots:
    // Must be a public slot, because QDesktopServices::setUrlHandler calls it by name.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private slots:
    // The order matters. The dimension table is filled first. The current folder moves to the
    // temporary one before any window reads or writes its settings file. The data module must be
    // connected, and the language set, before the main window is built on it.
    void initTestCase()
    {
        i18n::zapolnenie_dimension();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_folder->path())); // the settings file goes here
        m_catalog = std::make_unique<CatalogFixture>(CatalogFixture::Demo);
        QVERIFY2(m_catalog->isValid(), qPrintable(m_catalog->errorString()));
        m_reader = std::make_unique<CatalogConnection>(m_catalog->path());
        m_data = std::make_unique<TDataMod>();
        QVERIFY2(m_data->connectTo(m_catalog->path()), qPrintable(m_data->lastConnectError()));
        prog::state().language = 1;
        m_main = std::make_unique<TfrmMain>(m_data.get());
        // Sends file, http and https URLs to openUrl, so Help menu tests can record what would be
        // opened.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
    }

    // Handlers are removed first. The window then goes before the data module it uses, and the
    // reader goes last; the fixture and folder members are destroyed after this.
    void cleanupTestCase()
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        m_main.reset();
        m_data.reset();
        m_reader.reset();
    }

    void init()
    {
        prog::state().language = 1;
        prog::state().units = prog::kMillimetres;
        m_opened.clear();
    }

    // Uses a fresh window rather than m_main. Language and current code are changed after
    // construction but before show. The checks show that the first show resets the current code to
    // 1, puts the frame list in front, uses the German texts and opens MaterialRama.
    void firstShowOpensTheFrameList()
    {
        TfrmMain window(m_data.get()); // reads the language of the settings file
        prog::state().language = 5;
        prog::state().currentCode = 65;
        window.show();
        QCOMPARE(prog::state().currentCode, 1);
        QCOMPARE(window.pnlFrame->currentWidget()->objectName(), QStringLiteral("FrameRama1"));
        QCOMPARE(window.Label1->text(), "  " + i18n::term(1, 5) + "  ");
        QCOMPARE(window.windowTitle(), i18n::term(61, 5));
        QCOMPARE(window.Materials1->title(), i18n::term(0, 5));
        QCOMPARE(window.Manual1->text(), i18n::term(30, 5));
        QVERIFY(window.German1->isChecked());
        QVERIFY(m_data->MaterialRama->isOpen());
    }

    // Each row gives a code, the term of its caption, the frame put in front, the data set it
    // shows and the category of its rows. Many codes share FrameOneGrid1 and MaterialOneGrid and
    // differ only in category; codes 65, 67 and 68 take categories 28, 26 and 27.
    void everyCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("captionTerm");
        QTest::addColumn<QString>("frameName");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<int>("category"); // the rows the list holds

        QTest::newRow("1 frame") << 1 << 1 << "FrameRama1" << "MaterialRama" << 1;
        QTest::newRow("2 mullion") << 2 << 2 << "FrameImpost1" << "MaterialImpost" << 2;
        QTest::newRow("3 sash") << 3 << 3 << "FrameStvorka1" << "MaterialStvorka" << 3;
        QTest::newRow("4 reinforcement") << 4 << 4 << "FrameUsilitel1" << "MaterialUsilitel" << 4;
        QTest::newRow("5 gasket") << 5 << 5 << "FrameOneGrid1" << "MaterialOneGrid" << 5;
        QTest::newRow("6 glazing bead") << 6 << 21 << "FrameOneGrid1" << "MaterialOneGrid" << 6;
        QTest::newRow("7 metre") << 7 << 10 << "FrameOneGrid1" << "MaterialOneGrid" << 7;
        QTest::newRow("8 square metre") << 8 << 11 << "FrameOneGrid1" << "MaterialOneGrid" << 8;
        QTest::newRow("9 kilogram") << 9 << 12 << "FrameOneGrid1" << "MaterialOneGrid" << 9;
        QTest::newRow("10 piece") << 10 << 13 << "FrameOneGrid1" << "MaterialOneGrid" << 10;
        QTest::newRow("11 hinge") << 11 << 15 << "FramePetli1" << "MaterialPetli" << 11;
        QTest::newRow("12 lock") << 12 << 9 << "FrameZamok1" << "MaterialZamok" << 12;
        QTest::newRow("14 handle") << 14 << 8 << "FrameOneGrid1" << "MaterialOneGrid" << 14;
        QTest::newRow("15 mesh") << 15 << 16 << "FrameSetka1" << "MaterialSetka" << 15;
        QTest::newRow("16 drainage") << 16 << 6 << "FrameOneGrid1" << "MaterialOneGrid" << 16;
        QTest::newRow("17 screw") << 17 << 7 << "FrameOneGrid1" << "MaterialOneGrid" << 17;
        QTest::newRow("18 glass fill") << 18 << 17 << "FramePRZAP1" << "MaterialPRZAP" << 18;
        QTest::newRow("19 PVC fill") << 19 << 20 << "FramePLZAP1" << "MaterialPLZAP" << 19;
        QTest::newRow("20 glass") << 20 << 19 << "FrameOneGrid1" << "MaterialOneGrid" << 20;
        QTest::newRow("22 threshold") << 22 << 22 << "FramePorog1" << "MaterialPorog" << 22;
        QTest::newRow("65 cost items") << 65 << 253 << "FrameZATRATI1" << "ZATRATI" << 28;
        QTest::newRow("67 window sill") << 67 << 233 << "FrameOneGrid1" << "MaterialOneGrid" << 26;
        QTest::newRow("68 drip sill") << 68 << 234 << "FrameOtliv1" << "qrOtliv" << 27;
    }

    void everyCode()
    {
        QFETCH(int, code);
        QFETCH(int, captionTerm);
        QFETCH(QString, frameName);
        QFETCH(QString, listName);
        QFETCH(int, category);

        // Every check in this test compares its result with the current language, 1 from init.
        m_main->categoryClick(code);

        const QString caption = i18n::term(captionTerm);
        // Only code 65 has no leading spaces in the caption bar.
        QCOMPARE(m_main->Label1->text(), code == 65 ? caption + "  " : "  " + caption + "  ");
        QCOMPARE(prog::state().currentCode, code);
        QCOMPARE(front(), frameName);

        ListFrame* shown = frame(frameName);
        QVERIFY(shown);
        DataSet* list = m_data->dataSet(listName);
        QCOMPARE(shown->list(), list);
        QVERIFY(list->isOpen());
        // The record count must equal the direct SQL count, so the list is filtered by exactly
        // that category.
        QCOMPARE(list->recordCount(), rowsOfCategory(category));
        // The first column is the category's name, captioned in the current language.
        QCOMPARE(shown->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), caption);
        QCOMPARE(shown->DBGrid1->model()->rowCount(), list->recordCount());

        // For the shared lists the statement itself is checked; e.g. code 68 must give "select *
        // from MATERIAL where id_kategor=27 order by name_mat;".
        if (listName == "MaterialOneGrid" || listName == "qrOtliv")
            QCOMPARE(list->statement(),
                     QStringLiteral("select * from MATERIAL where id_kategor=%1 order by name_mat;").arg(category));

        // Hints, popup captions and the command states follow.
        QCOMPARE(shown->ADD->Hint(), i18n::term(25));
        QCOMPARE(shown->EDIT->Hint(), i18n::term(26));
        QCOMPARE(shown->DEL->Hint(), i18n::term(27));
        QCOMPARE(shown->MenuItem1->text(), i18n::term(25));
        QCOMPARE(shown->MenuItem2->text(), i18n::term(26));
        QCOMPARE(shown->MenuItem3->text(), i18n::term(27));
        QCOMPARE(shown->Refresh1->text(), i18n::term(28));
        // Adding is always enabled; editing and the delete item are enabled only when the list has
        // rows.
        QVERIFY(shown->ADD->isEnabled());
        QCOMPARE(shown->EDIT->isEnabled(), list->recordCount() > 0);
        QCOMPARE(shown->MenuItem3->isEnabled(), list->recordCount() > 0);
    }

    // Literal English texts, relying on language 1 from init.
    void captionBarText()
    {
        m_main->categoryClick(1);
        QCOMPARE(m_main->Label1->text(), QStringLiteral("  Frame  "));
        m_main->categoryClick(65);
        QCOMPARE(m_main->Label1->text(), QStringLiteral("Labour content  "));
        QVERIFY(m_main->Label1->font().bold());
        QCOMPARE(m_main->Label1->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    }

    // In these rows, units 1 expects the language's term 148 as the suffix of a length caption;
    // any other value expects the inch mark. Rows with unit false expect the bare term.
    void columnCaptions_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("listName");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("term");
        QTest::addColumn<bool>("unit");

        QTest::newRow("frame size a, English mm") << 1 << "MaterialRama" << "R3" << 1 << 1 << 38 << true;
        QTest::newRow("frame size a, German inch") << 1 << "MaterialRama" << "R3" << 5 << 2 << 38 << true;
        QTest::newRow("frame threshold, Russian mm") << 1 << "MaterialRama" << "VYVIS_POROG" << 2 << 1 << 48 << true;
        QTest::newRow("mullion size c, English inch") << 2 << "MaterialImpost" << "R5" << 1 << 2 << 40 << true;
        QTest::newRow("sash type, German") << 3 << "MaterialStvorka" << "name_type_stv" << 5 << 1 << 266 << false;
        QTest::newRow("reinforcement cutting, German mm") << 4 << "MaterialUsilitel" << "PPU" << 5 << 1 << 45 << true;
        QTest::newRow("threshold, Russian inch") << 22 << "MaterialPorog" << "PP" << 2 << 2 << 48 << true;
        QTest::newRow("currency, Russian") << 5 << "MaterialOneGrid" << "name_valuta" << 2 << 1 << 135 << false;
        QTest::newRow("cost type, German") << 65 << "ZATRATI" << "name_type_zat" << 5 << 2 << 257 << false;
        QTest::newRow("drip sill calculation, Russian") << 68 << "qrOtliv" << "name_tip" << 2 << 1 << 235 << false;
        QTest::newRow("mullion sub-list amount, German") << 2 << "Material_Dop1" << "KOLVO" << 5 << 1 << 63 << false;
    }

    void columnCaptions()
    {
        QFETCH(int, code);
        QFETCH(QString, listName);
        QFETCH(QString, field);
        QFETCH(int, language);
        QFETCH(int, units);
        QFETCH(int, term);
        QFETCH(bool, unit);

        prog::state().language = quint8(language);
        prog::state().units = quint8(units);
        m_main->categoryClick(code);
        // E.g. field R3 in German with units 2 expects term(38, 5) + ", \"".
        const QString suffix = units == 1 ? i18n::term(148, language) : QStringLiteral("\"");
        QCOMPARE(m_data->dataSet(listName)->displayLabel(field),
                 unit ? i18n::term(term, language) + ", " + suffix : i18n::term(term, language));
    }

    // With a damaged unit system flag the length captions keep their texts; the others change.
    void unknownUnitsKeepLengthCaptions()
    {
        // The first click labels the fields under valid units. Then R4 gets a manual label, the
        // units become 0 and the language German before the second click.
        m_main->categoryClick(1);
        m_data->MaterialRama->setDisplayLabel("R4", "kept");
        prog::state().units = 0;
        prog::state().language = 5;
        m_main->categoryClick(1);
        QCOMPARE(m_data->MaterialRama->displayLabel("R4"), QStringLiteral("kept"));
        QCOMPARE(m_data->MaterialRama->displayLabel("NAME_MAT"), i18n::term(1, 5));
    }

    // Codes that select no view, including 0 and 100, outside the range of the others.
    void codesWithoutAViewChangeNothing_data()
    {
        QTest::addColumn<int>("code");
        for (int code : {0, 13, 21, 23, 24, 25, 30, 42, 66, 100})
            QTest::addRow("%d", code) << code;
    }

    // Calls Otobragenie_Frame directly and checks that the caption, the frame in front and the
    // shared list's statement and open state all stay as code 5 left them.
    void codesWithoutAViewChangeNothing()
    {
        QFETCH(int, code);
        m_main->categoryClick(5);
        m_main->Label1->setText("before");
        const QString statement = m_data->MaterialOneGrid->statement();
        m_main->Otobragenie_Frame(code);
        QCOMPARE(m_main->Label1->text(), QStringLiteral("before"));
        QCOMPARE(front(), QStringLiteral("FrameOneGrid1"));
        QCOMPARE(m_data->MaterialOneGrid->statement(), statement);
        QVERIFY(m_data->MaterialOneGrid->isOpen());
    }

    // Codes 13 and 49 appear only here, with their own frames, so menu triggering is the only path
    // tested for them.
    void menuItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("frameName");
        const struct {
            const char* item;
            int code;
            const char* frame;
        } items[] = {{"Rama1", 1, "FrameRama1"},          {"Impost1", 2, "FrameImpost1"},
                     {"Stvorka1", 3, "FrameStvorka1"},    {"Usilitel1", 4, "FrameUsilitel1"},
                     {"Uplotnenie1", 5, "FrameOneGrid1"}, {"Kapelnic1", 16, "FrameOneGrid1"},
                     {"Shurup1", 17, "FrameOneGrid1"},    {"Ruchka1", 14, "FrameOneGrid1"},
                     {"Zamok1", 12, "FrameZamok1"},       {"Podokon1", 67, "FrameOneGrid1"},
                     {"Otliv1", 68, "FrameOtliv1"},       {"MP1", 7, "FrameOneGrid1"},
                     {"MKVA1", 8, "FrameOneGrid1"},       {"KG1", 9, "FrameOneGrid1"},
                     {"SHT1", 10, "FrameOneGrid1"},       {"Furnitura1", 13, "FrameFurnitura1"},
                     {"Petli1", 11, "FramePetli1"},       {"Setka1", 15, "FrameSetka1"},
                     {"Steklopaket1", 18, "FramePRZAP1"}, {"PLZAP1", 19, "FramePLZAP1"},
                     {"Shtapik1", 6, "FrameOneGrid1"},    {"Porog1", 22, "FramePorog1"},
                     {"Console1", 49, "FrameConsole1"},   {"Zatrati1", 65, "FrameZATRATI1"}};
        for (const auto& i : items)
            QTest::newRow(i.item) << QString(i.item) << i.code << QString(i.frame);
    }

    void menuItems()
    {
        QFETCH(QString, item);
        QFETCH(int, code);
        QFETCH(QString, frameName);
        // Starts from a different view (2 for code 1, else 1), so the trigger must really change
        // the front frame.
        m_main->categoryClick(code == 1 ? 2 : 1);
        QAction* action = m_main->findChild<QAction*>(item);
        QVERIFY(action);
        QVERIFY(action->isVisible() && action->isEnabled());
        action->trigger();
        QCOMPARE(prog::state().currentCode, code);
        QCOMPARE(front(), frameName);
    }

    // These three actions exist on the window but must stay hidden and disabled.
    void unusedGlassItemsAreHiddenAndDisabled()
    {
        for (QAction* item : {m_main->Steklo1, m_main->Distancia1, m_main->Ugolok1}) {
            QVERIFY(!item->isVisible());
            QVERIFY(!item->isEnabled());
        }
    }

    // Inches make the length caption end in the inch mark. The demo catalog must hold exactly
    // three console rows: ordered by id_console, Edit2 shows the second row's name and Edit6 the
    // third row's dopusk value.
    void consolePositions()
    {
        prog::state().units = prog::kInches;
        m_main->Console1->trigger();
        TFrameConsole* console = m_main->FrameConsole1;
        QCOMPARE(m_main->Label1->text(), "  " + i18n::term(23) + "  ");
        QCOMPARE(console->Label1->text(), i18n::term(121));
        QCOMPARE(console->Label3->text(), i18n::term(123));
        QCOMPARE(console->Label4->text(), i18n::term(97) + ", \"");
        const QList<QVariantList> rows = m_reader->rows(
            "select trim(b.name_mat), a.dopusk from CONSOLE a, MATERIAL b where b.id_material=a.id_material order by a.id_console");
        QCOMPARE(rows.size(), 3);
        QCOMPARE(console->Edit2->text(), rows[1][0].toString());
        QCOMPARE(console->Edit6->text(), rows[2][1].toString());
        QCOMPARE(front(), QStringLiteral("FrameConsole1"));
    }

    // Expects the fittings view to filter category 13 by the producer that comes first by name,
    // matching a join counted directly.
    void fittingsShowTheFirstProducer()
    {
        m_main->Furnitura1->trigger();
        TFrameFurnitura* fittings = m_main->FrameFurnitura1;
        QCOMPARE(m_main->Label1->text(), "  " + i18n::term(14) + "  ");
        const QString producer = m_reader->value("select first 1 trim(name) from PROIZVODIT_OTKR order by name").toString();
        QCOMPARE(fittings->Edit9->text(), producer);
        QCOMPARE(fittings->list()->recordCount(),
                 m_reader->value("select count(*) from MATERIAL a, PROIZVODIT_OTKR p where a.id_kategor=13 and "
                                 "a.id_proizvodit_otkr=p.id_proizvodit_otkr and trim(p.name)='" + producer + "'").toInt());
        QCOMPARE(fittings->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), i18n::term(14));
        QCOMPARE(fittings->EDIT->isEnabled(), fittings->list()->recordCount() > 0);
    }

    // Switching to Dutch (10) retitles the window and menus and moves the check mark. The menu
    // item keeps the fixed text "Dutch", not a term. The visible frame's caption and its first
    // grid column follow. The last trigger checks that English and Dutch are not checked together.
    void languageSwitch()
    {
        m_main->categoryClick(3);
        m_main->Dutch1->trigger();
        QCOMPARE(int(prog::state().language), 10);
        QCOMPARE(m_main->windowTitle(), i18n::term(61, 10));
        QVERIFY(m_main->Dutch1->isChecked());
        QVERIFY(!m_main->English1->isChecked());
        QCOMPARE(m_main->Materials1->title(), i18n::term(0, 10));
        QCOMPARE(m_main->Help1->title(), i18n::term(29, 10));
        QCOMPARE(m_main->Zatrati1->text(), i18n::term(253, 10));
        QCOMPARE(m_main->Dutch1->text(), QStringLiteral("Dutch"));
        QCOMPARE(m_main->Label1->text(), "  " + i18n::term(3, 10) + "  ");
        QCOMPARE(m_main->FrameStvorka1->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(), i18n::term(3, 10));
        m_main->English1->trigger();
        QVERIFY(!m_main->Dutch1->isChecked());
    }

    // The manual of the language when there is one, else the English one; in
    // a run from the build folder it is found in the source tree.
    void helpMenu_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("manual");
        QTest::newRow("English") << 1 << "Manual_en.html";
        QTest::newRow("Russian") << 2 << "Manual_ru.html";
        QTest::newRow("Swedish reads English") << 8 << "Manual_en.html";
        QTest::newRow("Ukrainian reads English") << 7 << "Manual_en.html";
    }

    // Languages 7 and 8 have no manual of their own and expect the English one. Both actions are
    // triggered, so the first captured URL is the local manual under the source tree and the
    // second is term 229 as a URL.
    void helpMenu()
    {
        QFETCH(int, language);
        QFETCH(QString, manual);
        prog::state().language = quint8(language);
        QCOMPARE(m_main->Manual1->shortcut(), QKeySequence(Qt::Key_F1));
        m_main->Manual1->trigger();
        m_main->www1->trigger();
        QCOMPARE(m_opened.size(), 2);
        QCOMPARE(m_opened[0], QUrl::fromLocalFile(QDir(CatalogFixture::sourceDir()).absoluteFilePath("manual/" + manual)));
        QCOMPARE(m_opened[1], QUrl(i18n::term(229)));
    }

    // Whatever could not be opened is named to the user in one message.
    void openFailureIsTold()
    {
        // A local message window is registered, and the URL opener is replaced by one that always
        // fails. ModalScript confirms the two messages this produces. Both are restored before the
        // comparisons, so a failing check cannot leave them set for later tests.
        TfrmMessageOK message;
        app::windows().frmMessageOK = &message;
        app::setUrlOpener([](const QUrl&) { return false; });
        ModalScript script;
        script.answer(modal::kConfirm).answer(modal::kConfirm);
        prog::state().language = 2;
        m_main->Manual1->trigger();
        m_main->www1->trigger();
        app::setUrlOpener(nullptr);
        app::windows().frmMessageOK = nullptr;
        QCOMPARE(script.shown(), (QStringList{"frmMessageOK", "frmMessageOK"}));
        // Each message is term 273, a newline and then what failed: the native path of the Russian
        // manual, then the site term 229.
        QCOMPARE(script.labelTexts().value(0),
                 i18n::term(273, 2) + "\n" + QDir::toNativeSeparators(app::manualPath()));
        QVERIFY(app::manualPath().endsWith("Manual_ru.html"));
        QCOMPARE(script.labelTexts().value(1), i18n::term(273, 2) + "\n" + i18n::term(229, 2));
    }

    // A switch reaches every frame, whether in front or not, the lists'
    // column captions, the shared sub-lists, the grid's own text and every
    // open window; the view in front is shown again in the new language.
    void languageSwitchReachesEverything_data()
    {
        // One row per language menu item, named by its caption and holding the action's object
        // name and the language index.
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("language");
        for (const i18n::LanguageItem& item : i18n::languageItems())
            QTest::newRow(item.caption) << QString::fromLatin1(item.name) << item.language;
    }

    void languageSwitchReachesEverything()
    {
        QFETCH(QString, item);
        QFETCH(int, language);
        // Starts from another language (2 when the target is 1, else 1), so each trigger is a real
        // change.
        prog::state().language = language == 1 ? 2 : 1;
        // The options window is open during the switch, so an already open window must follow it.
        TfrmOptions options;
        options.show(); // an open window follows at once
        // The mullion view is in front, so the caption bar and the Material_Dop sub-lists are
        // checked as that view sets them.
        m_main->categoryClick(2);
        QAction* action = m_main->findChild<QAction*>(item);
        QVERIFY(action);
        action->trigger();

        QCOMPARE(int(prog::state().language), language);
        QVERIFY(action->isChecked());
        QCOMPARE(m_main->windowTitle(), i18n::term(61, language));
        QCOMPARE(m_main->Posicia1->title(), i18n::term(107, language));
        QCOMPARE(m_main->About1->text(), i18n::term(32, language));
        QCOMPARE(m_main->Label1->text(), "  " + i18n::term(2, language) + "  ");
        // The frame in front, a frame behind it, the fittings list and the console.
        QCOMPARE(m_main->FrameImpost1->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(),
                 i18n::term(2, language));
        QCOMPARE(m_main->FrameStvorka1->DBGrid1->model()->headerData(0, Qt::Horizontal).toString(),
                 i18n::term(3, language));
        // The unit suffix is term 148 because init set millimetres.
        QCOMPARE(m_data->MaterialRama->displayLabel("R3"), i18n::term(38, language) + ", " + i18n::term(148, language));
        QCOMPARE(m_data->MaterialFurnitura->displayLabel("NAME_MAT"), i18n::term(14, language));
        QCOMPARE(m_main->FrameConsole1->Label2->text(), i18n::term(122, language));
        QCOMPARE(m_main->FrameConsole1->Label4->text(), i18n::term(97, language) + ", " + i18n::term(148, language));
        QCOMPARE(m_main->FrameConsole1->FtSpeedButton3->Hint(), i18n::term(286, language));
        // The mullion's sub-lists as the view in front sets them; the others as the last view using them left them.
        QCOMPARE(m_data->Material_Dop2->displayLabel("NAME_MAT"), i18n::term(7, language));
        QCOMPARE(m_data->Material_Dop5->displayLabel("NAME_MAT"), i18n::term(15, language));
        QCOMPARE(m_data->MaterialOneGrid->displayLabel("NAME_MAT"), i18n::term(233, language));
        QCOMPARE(i18n::emptyListText(), i18n::term(227, language).trimmed());
        QCOMPARE(options.windowTitle(), i18n::term(114, language));
        QCOMPARE(options.rbMM->text(), i18n::term(243, language));
    }

    // Design sizes and the category bar's right-hand colour, as fixed numbers.
    void designSize()
    {
        QCOMPARE(m_main->minimumSize(), QSize(640, 480));
        QCOMPARE(m_main->pnlKategor->height(), 25);
        QCOMPARE(m_main->pnlKategor->ColorRight(), QColor(166, 202, 240));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
