/*
 * Builds each kind of golden catalog at most once per test program by running the make-catalog
 * script into a shared temporary folder, then gives every CatalogFixture its own numbered copy and
 * deletes that copy when the fixture goes. The shared state lives in a function-local static, so
 * the folder, the golden paths and any build error last until the program exits. A failed build is
 * remembered and handed to every later fixture of that content without running the script again.
 * CatalogConnection opens a uniquely named QIBASE connection and records the last failure of its
 * statements, and LoopbackServer starts a server script in a private folder and reads back the
 * port it wrote.
 */
#include "CatalogFixture.h"

#include "data/EmbeddedEngine.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <map>

namespace {

// Trims the driver's message, the form in which every database error of this file is stored.
QString sqlErrorText(const QSqlError& error)
{
    return error.text().trimmed();
}

// Runs one of the project's scripts; returns its error output when it fails, else an empty text.
QString runScript(const QString& script, const QStringList& arguments)
{
    QProcess process;
    // Merged channels put both standard output and error output into the text returned for a
    // failing script.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Scripts are found under sourceDir(), so MATERIALS_SOURCE_DIR in the environment decides
    // which scripts run.
    process.start(CatalogFixture::sourceDir() + QStringLiteral("/scripts/") + script, arguments);
    if (!process.waitForStarted())
        return script + QStringLiteral(": ") + process.errorString();
    // On timeout the child is killed and waited for before returning, so it does not outlive the
    // call.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return script + QStringLiteral(": did not finish within two minutes");
    }
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    // A crash fails even with exit code 0, and a silent failure still returns non-empty text,
    // because callers treat an empty result as success.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return output.isEmpty() ? script + QStringLiteral(" failed") : output;
    return {};
}

// The golden catalogs of this test program and the copies made from them.
struct Catalogs {
    // Removed, with every golden file and copy in it, when the static is destroyed at program
    // exit.
    QTemporaryDir dir;
    // A key that is present means a build was tried, whatever its result.
    std::map<CatalogFixture::Content, QString> golden; // path, or empty after a failed build
    std::map<CatalogFixture::Content, QString> errors;
    // Numbers the copies so that each file name is new: catalog-1.fdb, catalog-2.fdb, and so on.
    int copies = 0;
};

Catalogs& catalogs()
{
    // Created by the first fixture and shared by every later fixture and content of the test
    // program.
    static Catalogs instance;
    return instance;
}

} // namespace

QString CatalogFixture::sourceDir()
{
    const QString fromEnvironment = qEnvironmentVariable("MATERIALS_SOURCE_DIR");
    // The environment wins; the build-time value is used when the variable is unset or empty.
    return fromEnvironment.isEmpty() ? QStringLiteral(MATERIALS_SOURCE_DIR) : fromEnvironment;
}

void CatalogFixture::prepareEmbeddedEngine()
{
    fb::prepareEmbeddedEngine();
}

CatalogFixture::CatalogFixture(Content content)
{
    prepareEmbeddedEngine();
    Catalogs& all = catalogs();
    if (!all.dir.isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + all.dir.errorString();
        return;
    }
    // This checks only whether a build was tried, so a failed build is not retried.
    if (!all.golden.count(content)) {
        const QString golden = all.dir.filePath(content == Demo ? QStringLiteral("golden-demo.fdb")
                                                                : QStringLiteral("golden-empty.fdb"));
        QStringList arguments;
        if (content == Empty)
            arguments << QStringLiteral("--empty");
        // Empty gives the arguments "--empty <path>"; Demo gives just "<path>".
        const QString error = runScript(QStringLiteral("make-catalog"), arguments << golden);
        all.golden[content] = error.isEmpty() ? golden : QString();
        all.errors[content] = error;
    }
    if (all.golden[content].isEmpty()) {
        m_error = all.errors[content];
        return;
    }
    const QString copy = all.dir.filePath(QStringLiteral("catalog-%1.fdb").arg(++all.copies));
    // QFile::copy does not overwrite an existing file, and the fresh number keeps the target from
    // existing.
    if (!QFile::copy(all.golden[content], copy)) {
        m_error = QStringLiteral("could not copy the catalog to ") + copy;
        return;
    }
    // Set only after every step succeeded, so isValid() is false on any earlier return.
    m_path = copy;
}

CatalogFixture::~CatalogFixture()
{
    // Only the copy goes; the golden file stays for later fixtures.
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

CatalogConnection::CatalogConnection(const QString& databaseName)
{
    static QAtomicInt counter;
    CatalogFixture::prepareEmbeddedEngine();
    // The atomic counter keeps names distinct across threads; the first connection is named
    // catalog-fixture-1.
    m_name = QStringLiteral("catalog-fixture-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    db.setDatabaseName(databaseName);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setPassword(QStringLiteral("ravenglow"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (!db.open()) {
        m_error = sqlErrorText(db.lastError());
        return;
    }
    // Tests put rows together in any order, including an old catalog's dangling references
    // and duplicate names: this connection loads them as they are (db/shared-catalog.sql).
    QSqlQuery load(db);
    // The select must also yield a row; on either failure m_error is set while the connection
    // stays open.
    if (!load.exec(QStringLiteral("select rdb$set_context('USER_SESSION', 'CATALOG_LOAD', '1') from RDB$DATABASE"))
        || !load.next())
        m_error = sqlErrorText(load.lastError());
}

CatalogConnection::~CatalogConnection()
{
    close();
}

void CatalogConnection::close()
{
    // After the first call the name is no longer registered, so the destructor's call returns
    // here.
    if (m_name.isEmpty() || !QSqlDatabase::contains(m_name))
        return;
    // The temporary handle is gone before removeDatabase, which Qt needs for a connection no
    // longer in use.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool CatalogConnection::isOpen() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

QSqlDatabase CatalogConnection::database() const
{
    // Passing false returns a closed or removed connection as it is instead of opening it.
    return QSqlDatabase::database(m_name, false);
}

bool CatalogConnection::exec(const QString& statement)
{
    QSqlQuery query(database());
    if (query.exec(statement))
        return true;
    // Written only on failure, so it keeps the last failure across later successes.
    m_error = sqlErrorText(query.lastError());
    return false;
}

QVariant CatalogConnection::value(const QString& statement)
{
    const QList<QVariantList> all = rows(statement);
    // For "select count(*) from MATERIAL" giving one row [5], this returns 5. No rows and a failed
    // statement both give an invalid QVariant; only errorString() tells them apart.
    return all.isEmpty() || all.first().isEmpty() ? QVariant() : all.first().first();
}

QList<QVariantList> CatalogConnection::rows(const QString& statement)
{
    QList<QVariantList> result;
    // Forward-only, and gone before we return: the driver ends a select's transaction only when
    // its query object is destroyed.
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // A failed statement returns an empty list, the same as a select with no rows.
    if (!query.exec(statement)) {
        m_error = sqlErrorText(query.lastError());
        return result;
    }
    // The driver looks up every column's metadata each time it builds a record: ask once.
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < columns; ++column)
            row << query.value(column);
        result << row;
    }
    return result;
}

LoopbackServer::LoopbackServer() : m_dir(std::make_unique<QTemporaryDir>())
{
    // No script runs without a folder, and m_port stays 0, so isRunning() is false.
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder: ") + m_dir->errorString();
        return;
    }
    // Off the default port: other tests running meanwhile try the default port
    // for the working folder's catalog and must not find this server there.
    m_error = runScript(QStringLiteral("firebird-server"),
                        {QStringLiteral("start"), m_dir->path(), QStringLiteral("private")});
    if (!m_error.isEmpty())
        return;
    QFile portFile(m_dir->filePath(QStringLiteral("port")));
    if (portFile.open(QIODevice::ReadOnly))
        m_port = portFile.readAll().trimmed().toInt();
    if (m_port == 0)
        m_error = QStringLiteral("firebird-server started, but wrote no port into ") + portFile.fileName();
}

LoopbackServer::~LoopbackServer()
{
    // Runs for any valid folder, including one where starting the server failed.
    if (m_dir->isValid())
        runScript(QStringLiteral("firebird-server"), {QStringLiteral("stop"), m_dir->path()});
}

QString LoopbackServer::folder() const
{
    return m_dir->path();
}

QString LoopbackServer::databaseName(const QString& filePath) const
{
    return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(QFileInfo(filePath).absoluteFilePath());
}
