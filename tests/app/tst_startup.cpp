// The program's start-up: windows made once, the catalog found (or the fatal
// window and a clean end), the splash's minimum time.

#include "CatalogFixture.h"
#include "ModalScript.h"

#include "app/Installation.h"
#include "app/Modal.h"
#include "app/ProgramState.h"
#include "app/Startup.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/DataMod.h"
#include "dialogs/TfrmFB.h"
#include "i18n/Terms.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder; // the working folder: settings file and data/
    QString m_previousFolder;

private slots:
    void initTestCase()
    {
        CatalogFixture::prepareEmbeddedEngine();
        m_previousFolder = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_folder.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_previousFolder); }

    void init()
    {
        prog::resetState();
        QFile::remove(m_folder.filePath("Materials.ini"));
        QDir(m_folder.filePath("data")).removeRecursively();
    }

    void unreachableCatalogEndsWithTheFatalWindow()
    {
        StartupOptions options;
        options.minimumSplashMilliseconds = 0;
        options.databaseName = m_folder.filePath("nowhere/TARVENIXBR.FDB");
        QString caption, text, button, reason;
        bool hourglassOverAll = true;
        ModalScript script;
        script.then([&](QDialog& window) {
            auto& fatal = static_cast<TfrmFB&>(window);
            // No start-up hourglass over the fatal window: its link shows the hand.
            hourglassOverAll = QGuiApplication::overrideCursor() != nullptr;
            caption = fatal.windowTitle();
            text = fatal.Label1->text();
            button = fatal.FtSpeedButton1->Caption();
            reason = fatal.lbReason->isVisible() ? fatal.lbReason->text() : QString();
            return 1;
        });
        Startup startup(options);
        QVERIFY(!startup.run());
        QCOMPARE(script.shown(), QStringList{"frmFB"});
        QVERIFY(!hourglassOverAll);
        QCOMPARE(caption, i18n::term(60));
        QCOMPARE(text, i18n::term(198));
        QCOMPARE(button, i18n::term(51));
        QVERIFY(startup.failureReason().contains("nowhere/TARVENIXBR.FDB"));
        // The window names what was tried and why it failed, under the fixed text.
        QVERIFY2(reason.startsWith(i18n::term(353)), qPrintable(reason));
        QVERIFY(reason.contains("nowhere/TARVENIXBR.FDB: "));
        QCOMPARE(reason, startup.failureReason());
        QCOMPARE(prog::state().startupFailed, 1);
        // Nothing of the program is left, and the main window was never shown.
        QVERIFY(app::windows().frmMain == nullptr);
        for (QWidget* widget : QApplication::topLevelWidgets())
            QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    }

    void workingFolderCatalogOpensTheMainWindow()
    {
        CatalogFixture catalog(CatalogFixture::Demo);
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        QVERIFY(QDir().mkpath(m_folder.filePath("data")));
        QVERIFY(QFile::copy(catalog.path(), m_folder.filePath("data/TARVENIXBR.FDB")));

        StartupOptions options;
        options.minimumSplashMilliseconds = 1500;
        ModalScript script; // only the notice that the server catalog was not reached
        script.answer(modal::kConfirm);
        // The splash's cursor each time events are processed while it is shown.
        QSet<int> splashCursors;
        QTimer sample;
        sample.setInterval(0);
        connect(&sample, &QTimer::timeout, [&splashCursors] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->objectName() == "Splash" && widget->isVisible())
                    splashCursors << int(widget->cursor().shape());
            }
        });
        sample.start();
        QElapsedTimer clock;
        clock.start();
        {
            Startup startup(options);
            QVERIFY2(startup.run(), qPrintable(startup.failureReason()));
            sample.stop();
            QVERIFY(clock.elapsed() >= 1500);
            // The hourglass stays on the splash for all of its minimum time.
            QCOMPARE(splashCursors, QSet<int>{int(Qt::WaitCursor)});
            const app::Windows& w = app::windows();
            QVERIFY(w.frmMain && w.DataMod && w.frmFB && w.frmMessageOK && w.frmExit && w.frmEditRama
                    && w.frmEditUsilitel && w.frmListMat && w.frmDEL && w.frmAllLanguage);
            QVERIFY(w.DataMod->isConnected());
            // The stored catalog is not installed here: the working folder's one was found.
            QVERIFY(w.DataMod->databaseName().endsWith(m_folder.filePath("data/TARVENIXBR.FDB")));
            QVERIFY(w.frmMain->isVisible());
            // Without a settings file the brand's language: English for Tarvenix, Russian for Velmora.
            QCOMPARE(prog::state().language, prog::kBrand == 1 ? 2 : 1);
            QVERIFY(QFile::exists(m_folder.filePath("Materials.ini")));
            for (QWidget* widget : QApplication::topLevelWidgets())
                QVERIFY2(widget->objectName() != "Splash" || !widget->isVisible(), "the splash is still shown");
        }
        QVERIFY(app::windows().frmMain == nullptr);
        // Once: the stored catalog was not reached, and which catalog is open instead.
        QCOMPARE(script.shown(), QStringList{"frmMessageOK"});
        const QString notice = script.labelTexts().value(0);
        QVERIFY2(notice.contains(TDataMod::storedDatabaseName()), qPrintable(notice));
        QVERIFY(notice.contains(m_folder.filePath("data/TARVENIXBR.FDB")));
    }

    // A first start from the desktop menu: no catalog anywhere, so the demo
    // catalog is made in the user's folder and opened; the next start finds it.
    void desktopStartCreatesTheDemoCatalogOnce()
    {
        StartupOptions options;
        options.minimumSplashMilliseconds = 0;
        options.workingFolder = m_folder.path();
        options.createMissingCatalog = &app::createDemoCatalog;
        const QString file = m_folder.filePath("data/TARVENIXBR.FDB");
        // One notice a start: first that the demo catalog was made, then that the
        // server catalog was not reached and which catalog is open instead.
        ModalScript script;
        script.answer(modal::kConfirm);
        {
            Startup startup(options);
            QVERIFY2(startup.run(), qPrintable(startup.failureReason()));
            QCOMPARE(startup.createdCatalog(), file);
            QVERIFY(app::windows().DataMod->databaseName().endsWith(file));
            QVERIFY(app::windows().DataMod->MaterialRama->recordCount() > 0); // the demo rows
        }
        QCOMPARE(script.shown(), QStringList{"frmMessageOK"});
        QCOMPARE(script.labelTexts().value(0), i18n::term(440).arg(QDir::toNativeSeparators(file)));
        script.answer(modal::kConfirm);
        {
            Startup startup(options);
            QVERIFY2(startup.run(), qPrintable(startup.failureReason()));
            QCOMPARE(startup.createdCatalog(), QString());
        }
        QCOMPARE(script.shown(), (QStringList{"frmMessageOK", "frmMessageOK"}));
        QVERIFY(script.labelTexts().value(1).contains(TDataMod::storedDatabaseName()));
    }

    // Without the option nothing is ever created: the user is told instead.
    void createsNothingWithoutBeingAsked()
    {
        StartupOptions options;
        options.minimumSplashMilliseconds = 0;
        options.workingFolder = m_folder.path();
        ModalScript script;
        script.then([](QDialog&) { return 1; });
        Startup startup(options);
        QVERIFY(!startup.run());
        QVERIFY(!QFile::exists(m_folder.filePath("data/TARVENIXBR.FDB")));
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
