/*
 * Measures the round trips of user actions against the demo catalog. It makes the catalog in a
 * temporary folder, starts a private server on it, puts a LatencyProxy in front, connects through
 * the proxy and drives the main window. Run::measure resets the proxy's turnaround count and the
 * OpenCounter before each action, then averages turnarounds, milliseconds and list opens over the
 * repeats. report prints one line per action with its goal, and the goals for first opens come
 * from the opens counted during that same action. Any error the data module reports sets the exit
 * code to 1 without stopping the run.
 */
#include "LatencyBench.h"
#include "LatencyProxy.h"

#include "app/ProgramState.h"
#include "app/TfrmMain.h"
#include "data/DataMod.h"
#include "data/DataSet.h"
#include "data/RowBasis.h"
#include "delete/ReferenceChecks.h"
#include "frames/DataGrid.h"
#include "frames/ListFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

QTextStream out(stdout);

// The private server of the run; stopped when this goes.
class Server {
public:
    explicit Server(const QString& folder) : m_folder(folder) {}
    // Stops the server through the same script whether or not start succeeded.
    ~Server() { QProcess::execute(script(), {QStringLiteral("stop"), m_folder}); }
    // Returns the port written into the folder's port file. It returns 0 when the script fails,
    // the file cannot be read, or its text is not a number.
    int start()
    {
        if (QProcess::execute(script(), {QStringLiteral("start"), m_folder, QStringLiteral("private")}) != 0)
            return 0;
        QFile portFile(m_folder + QStringLiteral("/port"));
        return portFile.open(QIODevice::ReadOnly) ? portFile.readAll().trimmed().toInt() : 0;
    }

private:
    static QString script() { return QStringLiteral(MATERIALS_SOURCE_DIR "/scripts/firebird-server"); }
    QString m_folder;
};

// Counts the lists an action opens: each needs at least its own statement.
class OpenCounter {
public:
    // Counts a change signal as an open when the set is open right after it. The connections hang
    // on m_context, so they end when the counter is destroyed.
    explicit OpenCounter(TDataMod& dataMod)
    {
        for (DataSet* set : dataMod.dataSets())
            QObject::connect(set, &DataSet::changed, &m_context, [this, set] { m_opens += set->isOpen(); });
    }
    // Returns the count so far and starts again from zero.
    int take() { return std::exchange(m_opens, 0); }

private:
    QObject m_context;
    int m_opens = 0;
};

struct Figures {
    double turnarounds = 0;
    double ms = 0;
    int opens = 0;
};

class Run {
public:
    Run(LatencyProxy& proxy, OpenCounter& opens) : m_proxy(proxy), m_opens(opens) {}

    // The action once (or `times` times, averaged).
    Figures measure(const std::function<void(int)>& action, int times = 1)
    {
        Figures f;
        for (int i = 0; i < times; ++i) {
            // This take() discards opens that happened before the action.
            m_opens.take();
            m_proxy.resetCount();
            QElapsedTimer timer;
            timer.start();
            action(i);
            f.ms += timer.nsecsElapsed() / 1e6;
            f.turnarounds += m_proxy.turnarounds();
            f.opens += m_opens.take();
        }
        f.turnarounds /= times;
        f.ms /= times;
        // opens is an int, so this average truncates: 13 opens over 4 runs report 3.
        f.opens /= times;
        return f;
    }

private:
    LatencyProxy& m_proxy;
    OpenCounter& m_opens;
};

// One line: action, turnarounds, milliseconds, the goal and whether it is met.
void report(const QString& action, const Figures& f, const QString& goalText, double goal)
{
    // An action meets its goal when the average turnarounds are at most goal. Lines without a goal
    // pass 1e9.
    out << qSetFieldWidth(44) << Qt::left << action << qSetFieldWidth(0)
        << qSetFieldWidth(8) << Qt::right << QString::number(f.turnarounds, 'g', 3)
        << qSetFieldWidth(10) << QString::number(f.ms, 'f', 0) << qSetFieldWidth(0) << "  "
        << qSetFieldWidth(20) << Qt::left << goalText << qSetFieldWidth(0)
        << (f.turnarounds <= goal ? "met" : "NOT MET") << Qt::endl;
}

ListFrame* frontFrame(TfrmMain& main)
{
    // Gives null when the front widget is not a ListFrame; arrowKey dereferences the result.
    return qobject_cast<ListFrame*>(main.pnlFrame->currentWidget());
}

// Moves the front list's cursor one row down (up from the last row) as the user's arrow key does.
void arrowKey(TfrmMain& main, int step)
{
    DataGrid* grid = frontFrame(main)->DBGrid1;
    const int rows = grid->model()->rowCount();
    // The direction flips every rows - 1 steps. With 5 rows, steps 0..3 go down and steps 4..7 go
    // up, so the cursor moves between the first and last row without stopping at an edge.
    const bool down = (step / std::max(1, rows - 1)) % 2 == 0;
    QTest::keyClick(grid, down ? Qt::Key_Down : Qt::Key_Up);
}

} // namespace

int benchLatency(int delayMs)
{
    QTemporaryDir dir;
    const QString catalog = dir.filePath(QStringLiteral("demo.fdb"));
    // Without --empty, the script makes the demo catalog rather than an empty one.
    if (QProcess::execute(QStringLiteral(MATERIALS_SOURCE_DIR "/scripts/make-catalog"), {catalog}) != 0) {
        out << "could not create the demo catalog" << Qt::endl;
        return 1;
    }
    Server server(dir.filePath(QStringLiteral("server")));
    const int serverPort = server.start();
    if (serverPort == 0) {
        out << "could not start the private server" << Qt::endl;
        return 1;
    }
    LatencyProxy proxy;
    const int proxyPort = proxy.start(serverPort, delayMs);
    if (proxyPort == 0) {
        out << "could not start the proxy" << Qt::endl;
        return 1;
    }
    // A host/port:path name, so the connection goes through the proxy rather than straight to the
    // server.
    const QString name = QStringLiteral("127.0.0.1/%1:%2").arg(proxyPort).arg(catalog);

    // The main window reads and writes its settings file in the working folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    int exitCode = 0;
    {
        TDataMod dataMod;
        dataMod.setErrorReporter([&exitCode](const QString& text) {
            out << "# error: " << text << Qt::endl;
            exitCode = 1;
        });
        OpenCounter opens(dataMod);
        Run run(proxy, opens);
        out << "# demo catalog through a proxy delaying each direction by " << delayMs << " ms" << Qt::endl;
        out << qSetFieldWidth(44) << Qt::left << "# action" << qSetFieldWidth(0)
            << qSetFieldWidth(8) << Qt::right << "turns" << qSetFieldWidth(10) << "ms" << qSetFieldWidth(0)
            << "  goal (turnarounds)" << Qt::endl;

        const Figures connect = run.measure([&](int) { dataMod.connectTo(name); });
        if (!dataMod.isConnected()) {
            out << "could not connect: " << dataMod.lastConnectError() << Qt::endl;
            return 1;
        }
        report(QStringLiteral("Connect"), connect, QStringLiteral("-"), 1e9);

        std::unique_ptr<TfrmMain> main;
        // The window is created inside the measured action, so its construction and the first
        // list's open are counted.
        const Figures firstOpen = run.measure([&](int) {
            main = std::make_unique<TfrmMain>(&dataMod);
            main->show();
            main->categoryClick(1);
            QCoreApplication::processEvents();
        });
        report(QStringLiteral("First open of a list (frame profiles)"), firstOpen,
               QStringLiteral("<= %1 (%2 lists + 4)").arg(firstOpen.opens + 4).arg(firstOpen.opens), firstOpen.opens + 4);

        const Figures mesh = run.measure([&](int) {
            main->categoryClick(15);
            QCoreApplication::processEvents();
        });
        report(QStringLiteral("First open of the mesh list, six sub-lists"), mesh,
               QStringLiteral("<= %1 (%2 lists + 4)").arg(mesh.opens + 4).arg(mesh.opens), mesh.opens + 4);

        const Figures reopen = run.measure([&](int) {
            main->categoryClick(1);
            QCoreApplication::processEvents();
        });
        report(QStringLiteral("Reopen of a list (frame profiles)"), reopen, QStringLiteral("<= 2"), 2);

        // The category switch and the focus happen outside the measurement; the focus makes the
        // key clicks reach the grid.
        main->categoryClick(15);
        frontFrame(*main)->DBGrid1->setFocus();
        const Figures meshRow = run.measure([&](int i) {
            arrowKey(*main, i);
            QCoreApplication::processEvents();
        }, 10);
        report(QStringLiteral("Row change, mesh list (six sub-lists)"), meshRow, QStringLiteral("<= 7 (stretch 2)"), 7);

        main->categoryClick(2);
        frontFrame(*main)->DBGrid1->setFocus();
        const Figures mullionRow = run.measure([&](int i) {
            arrowKey(*main, i);
            QCoreApplication::processEvents();
        }, 10);
        report(QStringLiteral("Row change, mullion list (two sub-lists)"), mullionRow, QStringLiteral("<= 3"), 3);

        DataSet* frames = dataMod.MaterialRama;
        main->categoryClick(1);
        // The key of the frame profile list's current row after the switch to category 1.
        const qint64 id = frames->fieldInteger(QStringLiteral("ID_MATERIAL"));
        const Figures save = run.measure([&](int) {
            dataMod.ZAPROS_SQL(QStringLiteral("update MATERIAL set STOIM=STOIM where ID_MATERIAL=%1").arg(id));
        }, 4);
        report(QStringLiteral("Save (one UPDATE)"), save, QStringLiteral("<= 4"), 4);

        // An editor's save: written only while the row still holds what the user saw.
        RowBasis basis(QStringLiteral("MATERIAL"), QStringLiteral("ID_MATERIAL"), id);
        for (const char* field : {"NAME_MAT", "SEBEST", "STOIM", "TYPE_VALUTA", "ID_USILITEL"})
            basis.add(*frames, QString::fromLatin1(field));
        const Figures guardedSave = run.measure([&](int) {
            if (!dataMod.runChecked({QStringLiteral("update MATERIAL set STOIM=STOIM where ID_MATERIAL=%1").arg(id)}, &basis).saved)
                exitCode = 1;
        }, 4);
        report(QStringLiteral("Save guarded against changes meanwhile"), guardedSave, QStringLiteral("<= 4"), 4);

        // Each check a name of its own, as the user types one.
        const Figures nameCheck = run.measure([&](int i) {
            dataMod.nameMayBeUsed(QStringLiteral("MATERIAL"), QStringLiteral("ID_MATERIAL"),
                                  QStringLiteral("NAME_MAT"), QStringLiteral("Frame profile %1").arg(i), id);
        }, 4);
        report(QStringLiteral("Name check"), nameCheck, QStringLiteral("<= 2"), 2);

        // The delete window's checks that nothing refers to a material (a screw: many places may).
        const qint64 screw = dataMod.singleValue(QStringLiteral("select min(ID_MATERIAL) from MATERIAL where ID_KATEGOR=17")).toLongLong();
        const Figures deleteChecks = run.measure([&](int) { refcheck::check_material_use(dataMod, QStringLiteral("SHURUP"), screw); }, 4);
        report(QStringLiteral("Delete: reference checks of a screw"), deleteChecks, QStringLiteral("-"), 1e9);

        // The sum of connect and first open; opens stays 0 here.
        Figures startUp;
        startUp.turnarounds = connect.turnarounds + firstOpen.turnarounds;
        startUp.ms = connect.ms + firstOpen.ms;
        report(QStringLiteral("Start-up: connect to the first list"), startUp, QStringLiteral("<= 12"), 12);
        // Destroys the window while dataMod, which it was given, still exists.
        main.reset();
    }
    QDir::setCurrent(previous);
    // The proxy stops here; the server stops when server goes out of scope on return.
    proxy.stop();
    return exitCode;
}
