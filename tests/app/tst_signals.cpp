// The program ends in order on SIGTERM and SIGINT (logging out, a service
// manager, Ctrl+C): promptly, with status 0, without writing the settings, and
// with its private lock folder gone; lock folders of processes that did not
// end in order are removed at the next start.

#include "CatalogFixture.h"

#include "data/EmbeddedEngine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

QByteArray fileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList lockFolders(const QString& folder)
{
    return QDir(folder).entryList({"materials-fblock-*"}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestSignals : public QObject {
    Q_OBJECT

private slots:
    void staleLockFoldersAreRemoved()
    {
        QTemporaryDir temp;
        // The id of a process that has ended.
        QProcess sleeper;
        sleeper.start("sleep", {"0.1"});
        QVERIFY(sleeper.waitForStarted());
        const qint64 deadPid = sleeper.processId();
        QVERIFY(sleeper.waitForFinished());

        const QString dead = fb::lockFolderPrefix(deadPid) + "abc123";
        const QString alive = fb::lockFolderPrefix(QCoreApplication::applicationPid()) + "def456";
        for (const QString& name : {dead, alive, QString("materials-other")})
            QVERIFY(QDir(temp.path()).mkpath(name + "/fb_lock"));
        QCOMPARE(fb::removeStaleLockFolders(temp.path()), 1);
        QCOMPARE(lockFolders(temp.path()), QStringList{alive});
        QVERIFY(QDir(temp.filePath("materials-other")).exists());
    }

    void signalEndsTheProgram_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void signalEndsTheProgram()
    {
        QFETCH(int, signal);
        CatalogFixture catalog(CatalogFixture::Demo);
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        QTemporaryDir work;
        QTemporaryDir temp; // the program's temporary folder: its lock folder goes there
        QVERIFY(QDir(work.path()).mkpath("data"));
        const QString file = work.filePath("data/TARVENIXBR.FDB");
        QVERIFY(QFile::copy(catalog.path(), file));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("FIREBIRD_LOCK");
        environment.insert("TMPDIR", temp.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(work.path());
        program.start(MATERIALS_PROGRAM, {"--database", file});
        QVERIFY(program.waitForStarted());

        // Up: the engine has its lock files, and the splash time has passed.
        QTRY_VERIFY_WITH_TIMEOUT(!lockFolders(temp.path()).isEmpty()
                                     && !QDir(temp.filePath(lockFolders(temp.path()).value(0))).isEmpty(QDir::Files | QDir::NoDotAndDotDot),
                                 20000);
        QTest::qWait(3500);
        QCOMPARE(program.state(), QProcess::Running);
        const QByteArray settingsBefore = fileBytes(work.filePath("Materials.ini"));

        QElapsedTimer clock;
        clock.start();
        QVERIFY(::kill(pid_t(program.processId()), signal) == 0);
        QVERIFY2(program.waitForFinished(10000), "the program is still running");
        const qint64 ended = clock.elapsed();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(ended < 3000, qPrintable(QString::number(ended)));
        QCOMPARE(fileBytes(work.filePath("Materials.ini")), settingsBefore);
        QCOMPARE(lockFolders(temp.path()), QStringList());

        // The catalog was left in order: the embedded engine opens it again.
        CatalogConnection again(file);
        QVERIFY2(again.isOpen(), qPrintable(again.errorString()));
    }
};

QTEST_MAIN(TestSignals)
#include "tst_signals.moc"
