#include "app/Startup.h"

#include "app/Messages.h"
#include "app/Modal.h"
#include "app/SignalHandling.h"
#include "app/ProgramState.h"
#include "app/TSplash.h"
#include "app/TfrmMain.h"
#include "app/Windows.h"
#include "controls/ftSpeedBtn.h"
#include "data/Connection.h"
#include "data/DataMod.h"
#include "delete/TfrmDEL.h"
#include "dialogs/TfrmAbout.h"
#include "dialogs/TfrmExit.h"
#include "dialogs/TfrmFB.h"
#include "dialogs/TfrmMessageOK.h"
#include "dialogs/TfrmOptions.h"
#include "dialogs/TfrmStart.h"
#include "editors/TfrmDiap_Otkr.h"
#include "editors/TfrmDopMat.h"
#include "editors/TfrmEditDOPUSK.h"
#include "editors/TfrmEditFurnitura.h"
#include "editors/TfrmEditImpost.h"
#include "editors/TfrmEditOneGrid.h"
#include "editors/TfrmEditOtliv.h"
#include "editors/TfrmEditPLZAP.h"
#include "editors/TfrmEditPorog.h"
#include "editors/TfrmEditPRZAP.h"
#include "editors/TfrmEditRama.h"
#include "editors/TfrmEditSetka.h"
#include "editors/TfrmEditStvorka.h"
#include "editors/TfrmEditUsilitel.h"
#include "editors/TfrmEditZATRATI.h"
#include "editors/TfrmEditZamok.h"
#include "editors/TfrmListMat.h"
#include "i18n/TfrmAllLanguage.h"
#include "i18n/Terms.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSqlDatabase>
#include <QElapsedTimer>
#include <QWindow>

#include <vector>

// Everything start-up creates, destroyed in reverse order of creation.
struct Startup::Objects {
    std::unique_ptr<TSplash> splash;
    std::vector<std::unique_ptr<QObject>> created;

    template <typename T>
    T* make()
    {
        auto object = std::make_unique<T>();
        T* raw = object.get();
        created.push_back(std::move(object));
        return raw;
    }

    ~Objects()
    {
        while (!created.empty())
            created.pop_back();
    }
};

Startup::Startup(StartupOptions options)
    : m_options(std::move(options)), m_objects(std::make_unique<Objects>())
{
    if (m_options.workingFolder.isEmpty())
        m_options.workingFolder = QDir::currentPath();
}

Startup::~Startup()
{
    m_objects.reset();
    app::windows() = app::Windows{};
}

void Startup::fail(const QString& reason)
{
    TfrmFB* fatal = app::windows().frmFB;
    fatal->setWindowTitle(i18n::term(60));
    fatal->FtSpeedButton1->setCaption(i18n::term(51));
    fatal->Label1->setText(i18n::term(198));
    fatal->setReason(reason);
    modal::showModal(*fatal);
    prog::state().startupFailed = 1;
    m_failure = reason;
}

bool Startup::connectCatalog()
{
    TDataMod* dataMod = app::windows().DataMod;
    QStringList names;
    if (!m_options.databaseName.isEmpty()) {
        names << m_options.databaseName;
    } else {
        // The working folder's catalog through the local server, then the
        // same file directly (a machine without a database server).
        // A local server that did not answer the stored name's attempt is not
        // asked again: that would only double the wait.
        if (!m_storedFailure.endsWith(i18n::term(356).arg(fbconn::bounds().connectSeconds)))
            names << TDataMod::loopbackDatabaseName(m_options.workingFolder);
        names << TDataMod::embeddedDatabaseName(m_options.workingFolder);
    }
    QStringList failures = m_storedFailure.isEmpty() ? QStringList() : QStringList{m_storedFailure};
    for (const QString& name : names) {
        if (sig::quitRequested())
            return false;
        if (dataMod->connectTo(name))
            return true;
        failures << name + QStringLiteral(": ") + dataMod->lastConnectError();
    }
    if (createMissingCatalog(failures))
        return true;
    m_failure = i18n::term(353) + QLatin1Char('\n') + failures.join(QLatin1Char('\n'));
    return false;
}

bool Startup::createMissingCatalog(QStringList& failures)
{
    if (!m_options.createMissingCatalog || !m_options.databaseName.isEmpty())
        return false;
    const QString file = TDataMod::embeddedDatabaseName(m_options.workingFolder);
    if (QFileInfo::exists(file))
        return false;
    QString problem;
    if (!m_options.createMissingCatalog(file, &problem)) {
        failures << file + QStringLiteral(": could not be created: ") + problem;
        return false;
    }
    if (!app::windows().DataMod->connectTo(file)) {
        failures << file + QStringLiteral(": ") + app::windows().DataMod->lastConnectError();
        return false;
    }
    m_createdCatalog = file;
    return true;
}

bool Startup::run()
{
    prog::State& state = prog::state();
    app::Windows& w = app::windows();

    // 1-3: version and splash.
    state.version = {MATERIALS_VERSION_MAJOR, MATERIALS_VERSION_MINOR, MATERIALS_VERSION_PATCH, MATERIALS_VERSION_TWEAK};
    m_objects->splash = std::make_unique<TSplash>(m_options.minimumSplashMilliseconds);
    TSplash* splash = m_objects->splash.get();
    splash->setVersion(state.version);

    // 4-6: dictionary, brand defaults, splash on screen.
    i18n::zapolnenie_dimension();
    splash->showBrand(prog::kBrand);
    if (prog::kBrand == 1)
        state.language = 2;
    else if (prog::kBrand == 2)
        state.language = 1;
    // The hourglass is the splash's own, not the application's: a window
    // shown meanwhile (the fatal window) keeps its cursors, its link the hand.
    splash->setCursor(Qt::WaitCursor);
    splash->show();
    splash->repaint();
    // Painted only once the window system has mapped it: let that happen now,
    // before anything (a connection attempt) can keep the program busy.
    QElapsedTimer mapping;
    mapping.start();
    while (!(splash->windowHandle() && splash->windowHandle()->isExposed()) && mapping.elapsed() < 1000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();

    // The data module's lists exist before the windows that show them; its
    // connection is made in its own step below.
    w.DataMod = m_objects->make<TDataMod>();

    // 7: the main window reads the settings; from here on the stored language counts.
    w.frmMain = m_objects->make<TfrmMain>();
    w.frmStart = m_objects->make<TfrmStart>();
    w.frmOptions = m_objects->make<TfrmOptions>();
    w.frmEditOtliv = m_objects->make<TfrmEditOtliv>();
    w.frmEditSetka = m_objects->make<TfrmEditSetka>();
    w.frmEditZATRATI = m_objects->make<TfrmEditZATRATI>();

    // 8: language items by brand.
    auto setVisible = [&w](const char* item, bool visible) {
        if (auto* action = w.frmMain->findChild<QAction*>(QLatin1String(item)))
            action->setVisible(visible);
    };
    if (prog::kBrand == 1) {
        setVisible("English1", false);
        setVisible("Swedish1", false);
    }
    if (prog::kBrand == 1 || prog::kBrand == 2) {
        for (const char* item : {"Bulgarian1", "Russian1", "Ukrainian1"})
            setVisible(item, true);
    }
    if (prog::kBrand == 2) {
        setVisible("English1", true);
        setVisible("Swedish1", true);
    }

    // 9-11.
    w.frmAllLanguage = m_objects->make<TfrmAllLanguage>();
    w.frmAbout = m_objects->make<TfrmAbout>();
    w.frmEditDOPUSK = m_objects->make<TfrmEditDOPUSK>();
    splash->setStep(splash->Label1, i18n::term(191));
    splash->setStep(splash->Label2, i18n::term(193));
    splash->setStep(splash->Label2, i18n::term(194));
    w.frmFB = m_objects->make<TfrmFB>();

    // 12: the first, silent attempt with the stored name (or the one named catalog).
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE"))) {
        fail(QStringLiteral("the Firebird driver of Qt (QIBASE) is not available"));
    } else if (m_options.databaseName.isEmpty() && !w.DataMod->connectTo(TDataMod::storedDatabaseName())) {
        m_storedFailure = TDataMod::storedDatabaseName() + QStringLiteral(": ") + w.DataMod->lastConnectError();
    }

    // 13: the remaining windows.
    if (!state.startupFailed) {
        const QString editing = i18n::term(197) + QStringLiteral(" ");
        splash->setStep(splash->Label2, i18n::term(195));
        splash->setStep(splash->Label2, i18n::term(196));
        w.frmEditOneGrid = m_objects->make<TfrmEditOneGrid>();
        w.frmExit = m_objects->make<TfrmExit>();
        w.frmMessageOK = m_objects->make<TfrmMessageOK>();
        splash->setStep(splash->Label2, editing + i18n::term(1));
        w.frmEditRama = m_objects->make<TfrmEditRama>();
        w.frmListMat = m_objects->make<TfrmListMat>();
        splash->setStep(splash->Label2, editing + i18n::term(2));
        w.frmEditImpost = m_objects->make<TfrmEditImpost>();
        splash->setStep(splash->Label2, editing + i18n::term(3));
        w.frmEditStvorka = m_objects->make<TfrmEditStvorka>();
        splash->setStep(splash->Label2, editing + i18n::term(4));
        w.frmEditUsilitel = m_objects->make<TfrmEditUsilitel>();
        splash->setStep(splash->Label2, editing + i18n::term(17));
        w.frmEditPLZAP = m_objects->make<TfrmEditPLZAP>();
        splash->setStep(splash->Label2, editing + i18n::term(20));
        w.frmEditPRZAP = m_objects->make<TfrmEditPRZAP>();
        splash->setStep(splash->Label2, editing + i18n::term(22));
        w.frmEditPorog = m_objects->make<TfrmEditPorog>();
        w.frmDopMat = m_objects->make<TfrmDopMat>();
        w.frmDiap_Otkr = m_objects->make<TfrmDiap_Otkr>();
        splash->setStep(splash->Label2, editing + i18n::term(14));
        w.frmEditFurnitura = m_objects->make<TfrmEditFurnitura>();
        w.frmEditZamok = m_objects->make<TfrmEditZamok>();
        w.frmDEL = m_objects->make<TfrmDEL>();
        splash->setStep(splash->Label2, i18n::term(192) + QStringLiteral("..."));
    }

    // 14: the catalog of the working folder when the stored one was not reached.
    if (!state.startupFailed && !w.DataMod->isConnected()) {
        if (!connectCatalog() && !sig::quitRequested())
            fail(m_failure);
    }
    // The client library has installed its signal handlers at the first attach.
    sig::install();

    if (state.startupFailed || sig::quitRequested()) {
        // 15: nothing of the program stays; the main window is never shown.
        m_objects.reset();
        app::windows() = app::Windows{};
        m_objects = std::make_unique<Objects>();
        return false;
    }

    w.DataMod->setErrorReporter(&app::showMessage);
    w.DataMod->setAfterStatementError([] {
        app::windows().frmMain->Otobragenie_Frame(prog::state().currentCode);
    });

    // 16: the splash stays its minimum time, then the main window runs.
    while (splash->isWaiting() && !sig::quitRequested())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
    splash->setCursor(Qt::ArrowCursor);
    splash->hide();
    m_objects->splash.reset();
    if (sig::quitRequested())
        return false;
    w.frmMain->show();
    // One notice at most. A catalog made just now is told as such (nothing
    // could be opened, the server catalog included). Otherwise, when the stored
    // server catalog was not reached and another one is open, the user must
    // know that changes made now do not reach the shared catalog.
    if (!m_createdCatalog.isEmpty())
        app::showMessage(i18n::term(440).arg(QDir::toNativeSeparators(m_createdCatalog)));
    else if (!m_storedFailure.isEmpty())
        app::showMessage(i18n::term(357).arg(TDataMod::storedDatabaseName(),
                                              m_storedFailure.mid(TDataMod::storedDatabaseName().size() + 2),
                                              w.DataMod->catalogDescription()));
    return true;
}
