// The About, Options and welcome windows: their texts in the current
// language, the flags the Options and welcome windows store (and, through a
// confirmed exit, the settings file), the welcome window at the main
// window's first activation, and the addresses their links open.

#include "CatalogFixture.h"
#include "ModalScript.h"

#include "app/Help.h"
#include "app/ProgramState.h"
#include "app/Settings.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "dialogs/LinkLabel.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmExit.h"
#include "dialogs/TfrmOptions.h"
#include "dialogs/TfrmStart.h"
#include "i18n/Terms.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

// Each test runs in a new temporary working folder, so files written by relative name, such as the
// settings file and the manual folder, land in a folder of their own. Links are caught by the URL
// opener installed in initTestCase and recorded in m_opened.
class TestAuxWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;
    // The working folder at the start, restored after the last test so the process does not stay
    // inside a temporary folder.
    QString m_startFolder;
    // Every URL handed to the opener, in order. init clears it, so each test compares only the
    // URLs it opened itself.
    QList<QUrl> m_opened;

    // Shows the window modally through the seam and answers after the step.
    template <typename Window>
    static int showWith(Window& window, const std::function<void(Window&)>& step, int answer = modal::kCancel)
    {
        // One queued step runs while the window is shown modally; the step's return value becomes
        // the dialog result, and that is what showModal returns. The cast holds because the shown
        // dialog is the window passed in.
        ModalScript script;
        script.then([&](QDialog& shown) {
            step(static_cast<Window&>(shown));
            return answer;
        });
        return modal::showModal(window);
    }

private slots:
    void initTestCase()
    {
        i18n::zapolnenie_dimension();
        m_startFolder = QDir::currentPath();
        // The opener records the URL and returns true, so the program sees every open succeed.
        app::setUrlOpener([this](const QUrl& url) {
            m_opened << url;
            return true;
        });
    }

    void cleanupTestCase()
    {
        // Removes the opener before the current folder is restored.
        app::setUrlOpener(nullptr);
        QDir::setCurrent(m_startFolder);
    }

    void init()
    {
        // Replacing the pointer deletes the previous test's folder together with its files.
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(m_folder->path()));
        // The reset comes first; setting the language before it would be overwritten.
        prog::resetState();
        prog::state().language = 1;
        m_opened.clear();
    }

    void cleanup()
    {
        // Clears the registry of windows, because tests register windows that live on their own
        // stack and are destroyed when the test returns.
        app::windows() = app::Windows{};
    }

    // Closing Options always stores its choices; the inch choice is shown
    // checked when the flag says so, but cannot be picked.
    void optionsStoreTheFlags_data()
    {
        QTest::addColumn<int>("units");
        QTest::addColumn<int>("welcome");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<int>("storedUnits");
        QTest::addColumn<int>("storedWelcome");
        QTest::newRow("millimetres, unchanged") << 1 << 1 << false << 1 << 1;
        QTest::newRow("inches kept") << 2 << 0 << false << 2 << 0;
        // A units value outside 1 and 2 shows millimetres and is stored back as 1.
        QTest::newRow("damaged units become millimetres") << 7 << 0 << false << 1 << 0;
        // The box starts unticked because the flag is 0, so one click ticks it and 1 is stored.
        QTest::newRow("welcome ticked") << 1 << 0 << true << 1 << 1;
        // The box starts ticked, so the click unticks it and 0 is stored.
        QTest::newRow("welcome unticked") << 1 << 1 << true << 1 << 0;
    }

    void optionsStoreTheFlags()
    {
        QFETCH(int, units);
        QFETCH(int, welcome);
        QFETCH(bool, tick);
        QFETCH(int, storedUnits);
        QFETCH(int, storedWelcome);
        prog::state().units = std::uint8_t(units);
        prog::state().welcome = std::uint8_t(welcome);
        TfrmOptions options;
        bool inchShownDisabled = false;
        bool inchChecked = false;
        showWith<TfrmOptions>(options, [&](TfrmOptions& window) {
            // These are read inside the step because the window is visible only while it is shown.
            inchShownDisabled = window.rbinches->isVisible() && !window.rbinches->isEnabled();
            inchChecked = window.rbinches->isChecked();
            if (tick)
                QTest::mouseClick(window.cbAlwaysDialog, Qt::LeftButton);
        });
        QVERIFY(inchShownDisabled);
        // The inch choice is checked only for units 2, so the damaged value 7 shows it unchecked.
        QCOMPARE(inchChecked, units == 2);
        // The step answers kCancel, yet the flags are stored: closing stores them whatever the
        // answer.
        QCOMPARE(int(prog::state().units), storedUnits);
        QCOMPARE(int(prog::state().welcome), storedWelcome);
    }

    void optionsTexts()
    {
        // Language 5 is set here and also passed to every term lookup, so each text must be the
        // German one.
        prog::state().language = 5;
        prog::state().units = prog::kMillimetres;
        TfrmOptions options;
        showWith<TfrmOptions>(options, [](TfrmOptions& window) {
            QCOMPARE(window.windowTitle(), i18n::term(114, 5));
            QCOMPARE(window.gbED_IZM->title(), i18n::term(242, 5));
            QCOMPARE(window.rbMM->text(), i18n::term(243, 5));
            QCOMPARE(window.rbinches->text(), i18n::term(244, 5));
            QCOMPARE(window.ftCancel->Caption(), i18n::term(53, 5));
            QVERIFY(window.rbMM->isChecked());
        });
    }

    // Options > Settings, untick the welcome window, confirmed exit: the next
    // start reads the flag from the settings file and shows no welcome.
    void optionsReachTheSettingsFile()
    {
        // The windows outlive the main window's block, so the registered pointers stay valid while
        // it runs.
        TfrmExit exit;
        TfrmOptions options;
        TfrmStart welcome;
        app::windows().frmExit = &exit;
        app::windows().frmOptions = &options;
        app::windows().frmStart = &welcome;
        // With the flag 0 the main window's activation shows nothing, so the script's first step
        // meets Options.
        prog::state().welcome = 0; // no welcome during this run
        {
            TfrmMain window;
            window.show();
            // The first step unticks the box in Options; the answer kConfirm then serves the exit
            // window.
            ModalScript script;
            script
                .then([](QDialog& shown) {
                    auto& o = static_cast<TfrmOptions&>(shown);
                    o.cbAlwaysDialog->setChecked(false);
                    return modal::kCancel;
                })
                .answer(modal::kConfirm);
            window.Settings1->trigger();
            QVERIFY(window.close());
            // The order shows that Options came first and the confirmed exit second, and that
            // nothing else was shown.
            QCOMPARE(script.shown(), (QStringList{"frmOptions", "frmExit"}));
        }
        // Read only after the block has ended. A file that cannot be opened gives the record an
        // empty byte array.
        const settings::Record stored(
            [] { QFile f(settings::kFileName); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }());
        // Welcome is 0 because of the untick. Units are 1 because Options was closed without
        // picking inches.
        QCOMPARE(int(stored.welcome()), 0);
        QCOMPARE(int(stored.units()), 1);

        // The in-memory flags are reset before the next main window is built; that window must
        // then hold welcome 0.
        prog::resetState();
        // A script with no steps records any window shown; the test expects none.
        ModalScript none; // the welcome window must not come
        TfrmMain next;
        QCOMPARE(int(prog::state().welcome), 0);
        next.show();
        next.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&next));
        // The short wait lets any queued show happen before the empty list is checked.
        QTest::qWait(50);
        QVERIFY(none.shown().isEmpty());
    }

    // The first activation shows the welcome window when the flag is 1.
    void welcomeAtFirstActivation_data()
    {
        QTest::addColumn<int>("welcome");
        QTest::newRow("flag 1") << 1;
        QTest::newRow("flag 0") << 0;
    }

    void welcomeAtFirstActivation()
    {
        QFETCH(int, welcome);
        TfrmStart start;
        app::windows().frmStart = &start;
        TfrmMain window;
        prog::state().welcome = std::uint8_t(welcome);
        ModalScript script;
        // A step is queued only for flag 1. Its untick is what sets welcome to 0.
        if (welcome == 1)
            script.then([](QDialog& shown) {
                static_cast<TfrmStart&>(shown).cbAlwaysDialog->setChecked(false);
                return modal::kCancel;
            });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (welcome == 1) {
            QTRY_COMPARE(script.shown(), QStringList{"frmStart"});
            // Unticked: the flag the settings file will receive.
            QCOMPARE(int(prog::state().welcome), 0);
            // The first activation clears firstActivation when it shows the welcome window; with
            // flag 0 it stays 1.
            QCOMPARE(int(prog::state().firstActivation), 0);
        } else {
            QTest::qWait(50);
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(int(prog::state().firstActivation), 1);
        }
        // The welcome window comes once: the next activation shows it only
        // when it has not come yet and the flag is now 1 (ticked in Options).
        if (welcome == 0)
            script.answer(modal::kCancel);
        prog::state().welcome = 1;
        // Activating another widget and then the main window again produces a second activation.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // One show in total either way. For flag 1 the second activation adds nothing; for flag 0
        // it is the first show. The wait confirms that no second show follows.
        QTRY_COMPARE(script.shown().size(), 1);
        QTest::qWait(50);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(int(prog::state().firstActivation), 0);
    }

    void welcomeLinks_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("path");
        QTest::newRow("quick start, Russian") << 2 << "lbQuickStart" << "/quickstart.htm";
        QTest::newRow("documentation") << 1 << "lbDocs" << "/docs";
        // An empty path means the link opens the site address from term 229 alone.
        QTest::newRow("site, German") << 5 << "lbSite" << "";
        QTest::newRow("quick start picture") << 1 << "Image3" << "/help/first.htm";
        QTest::newRow("documentation picture") << 7 << "Image2" << "/help";
        QTest::newRow("site picture") << 1 << "Image1" << "";
    }

    void welcomeLinks()
    {
        QFETCH(int, language);
        QFETCH(QString, control);
        QFETCH(QString, path);
        prog::state().language = std::uint8_t(language);
        TfrmStart start;
        showWith<TfrmStart>(start, [&](TfrmStart& window) {
            QCOMPARE(window.lbQuickStart->text(), i18n::term(283));
            QCOMPARE(window.windowTitle(), i18n::term(281));
            // A right-button click is enough to open the link.
            QTest::mouseClick(window.findChild<QLabel*>(control), Qt::RightButton);
        });
        QCOMPARE(m_opened, QList<QUrl>{QUrl(i18n::term(229, language) + path)});
        // For Russian, term 229 must give an address that, with the quick start path, ends in
        // /ru/quickstart.htm.
        if (language == 2)
            QVERIFY(m_opened[0].toString().endsWith("/ru/quickstart.htm"));
    }

    void welcomeLinkFromTheKeyboard()
    {
        TfrmStart start;
        showWith<TfrmStart>(start, [](TfrmStart& window) {
            // The link is focused first; it then opens on Return, without the mouse.
            window.lbDocs->setFocus();
            QTest::keyClick(window.lbDocs, Qt::Key_Return);
        });
        // Term 229 without a language uses the current language, which init set to 1.
        QCOMPARE(m_opened, QList<QUrl>{QUrl(i18n::term(229) + "/docs")});
    }

    // The working folder's manual comes before the source tree's; a language
    // without a manual anywhere reads the English one.
    void manualSearchOrder_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Russian, working folder") << 2 << "work:Manual_ru.html";
        QTest::newRow("English, source tree") << 1 << "source:Manual_en.html";
        QTest::newRow("Swedish reads English") << 8 << "source:Manual_en.html";
    }

    void manualSearchOrder()
    {
        QFETCH(int, language);
        QFETCH(QString, expected);
        // Only the Russian manual is placed in the working folder, and an empty file is enough.
        // English is found in the source tree, and Swedish, which has no manual in either folder,
        // falls back to the English one there.
        QVERIFY(QDir().mkpath("manual"));
        QFile own("manual/Manual_ru.html");
        QVERIFY(own.open(QIODevice::WriteOnly));
        own.close();
        prog::state().language = std::uint8_t(language);
        // The prefix of the expected value picks which of the two folders the path must lie in.
        const QString folder = expected.startsWith("work:") ? QDir::current().absoluteFilePath("manual")
                                                            : QDir(CatalogFixture::sourceDir()).absoluteFilePath("manual");
        QCOMPARE(app::manualPath(), QDir(folder).absoluteFilePath(expected.section(':', 1)));
        app::openManual();
        // openManual hands the opener a local-file URL of the same path that manualPath reports.
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(app::manualPath())});
    }

    void aboutWindow()
    {
        prog::state().language = 2;
        TfrmAbout about;
        showWith<TfrmAbout>(about, [](TfrmAbout& window) {
            QCOMPARE(window.Label1->text(), "Tarvenix Brindle : " + i18n::term(61));
            QCOMPARE(window.Label2->text(), i18n::term(230));
            QCOMPARE(window.Label11->text(), i18n::term(229));
            QVERIFY(window.img_tarvenix->isVisible());
            QVERIFY(!window.img_velmora->isVisible());
            QCOMPARE(window.FtSpeedButton1->Caption(), i18n::term(51));
            QCOMPARE(window.Label10->text(), i18n::term(279));
            // A left click on the address label opens the site in the current language (2); the
            // window is then answered with kConfirm.
            QTest::mouseClick(window.Label11, Qt::LeftButton);
        }, modal::kConfirm);
        QCOMPARE(m_opened, QList<QUrl>{QUrl(i18n::term(229, 2))});
    }
};

QTEST_MAIN(TestAuxWindows)
#include "tst_auxwindows.moc"
