// A catalog server that goes away or stops answering, against a real private
// server that the test stops, starts again, freezes (SIGSTOP) and resumes:
// the data module attaches again without losing its lists, a request the
// server does not answer is cancelled within its bound and reported, and no
// change is written twice.

#include "CatalogFixture.h"
#include "CatalogRows.h"

#include "data/Connection.h"
#include "data/DataMod.h"
#include "i18n/Terms.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {

// The server's folder and port stay, so the catalog's name stays valid across a restart.
QString serverScript(const QStringList& arguments)
{
    QProcess script;
    script.start(CatalogFixture::sourceDir() + "/scripts/firebird-server", arguments);
    script.waitForFinished(60000);
    return script.exitCode() == 0 ? QString() : QString::fromLocal8Bit(script.readAllStandardError());
}

qint64 serverPid(const LoopbackServer& server)
{
    QFile file(server.folder() + "/firebird.pid");
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

} // namespace

class TestConnectionFaults : public QObject {
    Q_OBJECT

    std::unique_ptr<LoopbackServer> m_server;
    QString m_served;
    std::unique_ptr<TDataMod> m_data;
    QStringList m_reported;

    int countOf(const QString& name)
    {
        CatalogConnection check(m_server->databaseName(m_served));
        return check.value("select count(*) from MATERIAL where NAME_MAT='" + name + "'").toInt();
    }

private slots:
    void initTestCase()
    {
        i18n::zapolnenie_dimension();
        // Short bounds keep the test quick; the program waits 15 s.
        fbconn::bounds().connectSeconds = 2;
        fbconn::bounds().requestMilliseconds = 2000;
    }

    void init()
    {
        m_server = std::make_unique<LoopbackServer>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->errorString()));
        CatalogFixture catalog(CatalogFixture::Demo);
        QVERIFY2(catalog.isValid(), qPrintable(catalog.errorString()));
        m_served = m_server->folder() + "/TARVENIXBR.FDB";
        QVERIFY(QFile::copy(catalog.path(), m_served));
        m_data = std::make_unique<TDataMod>();
        m_reported.clear();
        m_data->setErrorReporter([this](const QString& text) { m_reported << text; });
        QVERIFY2(m_data->connectTo(m_server->databaseName(m_served)), qPrintable(m_data->lastConnectError()));
        QVERIFY(m_data->MaterialUsilitel->open());
        QVERIFY(m_data->MaterialUsilitel->recordCount() > 1);
        m_data->MaterialUsilitel->setCurrentRow(1);
    }

    void cleanup()
    {
        if (m_server && serverPid(*m_server) > 0)
            ::kill(pid_t(serverPid(*m_server)), SIGCONT);
        m_data.reset();
        m_server.reset();
    }

    void catalogDescriptionNamesServerAndPath()
    {
        const QString description = m_data->catalogDescription();
        QVERIFY2(description.contains("127.0.0.1/" + QString::number(m_server->port())), qPrintable(description));
        QVERIFY(description.contains(m_served));
    }

    // The server restarts while the program is idle: the next action attaches
    // again, once, and does what the user asked; the list keeps its row.
    void restartedServerIsReachedAgain()
    {
        const qint64 keyBefore = m_data->MaterialUsilitel->fieldInteger("ID_MATERIAL");
        QVERIFY(serverScript({"stop", m_server->folder()}).isEmpty());
        QCOMPARE(serverScript({"start", m_server->folder(), QString::number(m_server->port())}), QString());

        QCOMPARE(m_data->nameUse("MATERIAL", "ID_MATERIAL", "NAME_MAT", "After the restart", 0), TDataMod::NameUse::Free);
        QVERIFY(m_data->ZAPROS_SQL(materialRow(0, 4, "After the restart")));
        QCOMPARE(m_reported, QStringList());
        QCOMPARE(countOf("After the restart"), 1);
        QCOMPARE(m_data->MaterialUsilitel->currentRow(), 1);
        QCOMPARE(m_data->MaterialUsilitel->fieldInteger("ID_MATERIAL"), keyBefore);

        // A write as the first request after a restart: sent on the dead
        // connection, it never reached the server, so it runs once more.
        QVERIFY(serverScript({"stop", m_server->folder()}).isEmpty());
        QCOMPARE(serverScript({"start", m_server->folder(), QString::number(m_server->port())}), QString());
        QCoreApplication::processEvents(); // a new action
        QVERIFY(m_data->ZAPROS_SQL(materialRow(0, 4, "Written once")));
        QCOMPARE(m_reported, QStringList());
        QCOMPARE(countOf("Written once"), 1);
    }

    // A server that stays away: the user reads that it cannot be reached, and
    // a name check that could not ask is not a taken name.
    void stoppedServerIsReportedPlainly()
    {
        QVERIFY(serverScript({"stop", m_server->folder()}).isEmpty());
        QCOMPARE(m_data->nameUse("MATERIAL", "ID_MATERIAL", "NAME_MAT", "Anything", 0), TDataMod::NameUse::Unchecked);
        QCOMPARE(m_reported.size(), 1);
        QVERIFY2(m_reported.first().startsWith(i18n::term(350)), qPrintable(m_reported.first()));
        QVERIFY(!m_reported.first().contains(i18n::term(73)));

        QCoreApplication::processEvents();
        QVERIFY(!m_data->ZAPROS_SQL(materialRow(0, 4, "Never written")));
        QCOMPARE(m_reported.size(), 2);
        QVERIFY2(m_reported.last().startsWith(i18n::term(350)), qPrintable(m_reported.last()));
        // The list on screen stays as it was.
        QCOMPARE(m_data->MaterialUsilitel->currentRow(), 1);

        // One action that reads several lists tells it once.
        QCoreApplication::processEvents();
        QVERIFY(!m_data->MaterialRama->reopen());
        QVERIFY(!m_data->MaterialImpost->reopen());
        QVERIFY(!m_data->Proiz_Otkr->reopen());
        QCOMPARE(m_reported.size(), 3);
        QVERIFY(m_reported.last().startsWith(i18n::term(350)));
    }

    // A frozen server: the request is cancelled within its bound and the user
    // told; once the server answers again the next action works, and the
    // cancelled change was not kept.
    void frozenServerIsBoundedAndRecovers()
    {
        const pid_t pid = pid_t(serverPid(*m_server));
        QVERIFY(pid > 0);
        QVERIFY(::kill(pid, SIGSTOP) == 0);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!m_data->ZAPROS_SQL(materialRow(0, 4, "While frozen")));
        const qint64 toMessage = clock.elapsed();
        QCOMPARE(m_reported.size(), 1);
        QVERIFY2(m_reported.first().startsWith(i18n::term(351).arg(2)), qPrintable(m_reported.first()));
        QVERIFY2(toMessage >= 1900 && toMessage < 5000, qPrintable(QString::number(toMessage)));

        // Still frozen: a new attach gives up within its bound, with the reason.
        QCoreApplication::processEvents();
        clock.restart();
        QVERIFY(!m_data->MaterialUsilitel->reopen());
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(m_reported.size(), 2);
        QVERIFY2(m_reported.last().contains(i18n::term(356).arg(2)), qPrintable(m_reported.last()));

        QVERIFY(::kill(pid, SIGCONT) == 0);
        QCoreApplication::processEvents();
        clock.restart();
        QVERIFY2(m_data->ZAPROS_SQL(materialRow(0, 4, "After the thaw")), qPrintable(m_reported.join(" | ")));
        const qint64 toWorking = clock.elapsed();
        QCOMPARE(m_reported.size(), 2);
        QCOMPARE(countOf("After the thaw"), 1);
        QCOMPARE(countOf("While frozen"), 0);
        qInfo("frozen to message: %lld ms (bound 2000 ms); resumed to working: %lld ms", toMessage, toWorking);
    }

    // The quick check before an attach tells an absent server from a present
    // one; what is wrong with a present one (a missing file, a wrong password)
    // the attach itself says.
    void probeTellsAbsentFromPresentServer_data()
    {
        QTest::addColumn<bool>("servedFile"); // else a file the server does not have
        QTest::addColumn<bool>("serverPort"); // else a port where nothing listens
        QTest::addColumn<bool>("answers");
        QTest::addColumn<QString>("connectError"); // a part of the attach's reason; empty: it connects
        QTest::newRow("running server") << true << true << true << QString();
        QTest::newRow("missing file") << false << true << true << QString("NO_SUCH.FDB");
        QTest::newRow("no server on the port") << true << false << false << QString("Unable to complete network request");
    }

    void probeTellsAbsentFromPresentServer()
    {
        QFETCH(bool, servedFile);
        QFETCH(bool, serverPort);
        QFETCH(bool, answers);
        QFETCH(QString, connectError);
        const QString file = servedFile ? m_served : m_server->folder() + "/NO_SUCH.FDB";
        const QString name = serverPort ? m_server->databaseName(file) : "127.0.0.1/1:" + file;
        QCOMPARE(fbconn::probe(name).isEmpty(), answers);
        TDataMod other;
        QCOMPARE(other.connectTo(name), connectError.isEmpty());
        QVERIFY2(other.lastConnectError().contains(connectError), qPrintable(other.lastConnectError()));
    }

    // Connecting to a frozen server gives up within the bound, saying why.
    void connectingToAFrozenServerIsBounded()
    {
        const pid_t pid = pid_t(serverPid(*m_server));
        QVERIFY(::kill(pid, SIGSTOP) == 0);
        TDataMod other;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!other.connectTo(m_server->databaseName(m_served)));
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(other.lastConnectError(), i18n::term(356).arg(2));
        QVERIFY(::kill(pid, SIGCONT) == 0);
        QVERIFY2(other.connectTo(m_server->databaseName(m_served)), qPrintable(other.lastConnectError()));
    }
};

QTEST_MAIN(TestConnectionFaults)
#include "tst_connectionfaults.moc"
