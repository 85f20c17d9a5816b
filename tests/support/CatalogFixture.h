#pragma once
// Real catalog databases for tests. The first catalog a test program asks for is built once
// from db/schema.sql (and db/demo.sql for the demo) with scripts/make-catalog; every fixture
// then gets its own copy of that file, which is fast, and removes it when it goes.
//
// Firebird's embedded engine lets one process at a time open a catalog file: close every
// connection of the test (CatalogConnection, the data module) before another process, such as
// the program under test or a loopback server, opens the same file.

#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>

class QTemporaryDir;

class CatalogFixture {
public:
    enum Content { Empty, Demo };

    explicit CatalogFixture(Content content = Empty);
    ~CatalogFixture();
    CatalogFixture(const CatalogFixture&) = delete;
    CatalogFixture& operator=(const CatalogFixture&) = delete;

    // Absolute path of this fixture's catalog file (a plain path opens it through the embedded engine).
    QString path() const { return m_path; }
    bool isValid() const { return !m_path.isEmpty(); }
    // Why there is no catalog, when isValid() is false.
    QString errorString() const { return m_error; }

    // The project's source folder: MATERIALS_SOURCE_DIR of the environment, else of the build.
    static QString sourceDir();
    // Gives the embedded engine a lock folder this process may write to (FIREBIRD_LOCK), unless
    // one is set already. The engine locks each database file itself, so a private folder is safe.
    static void prepareEmbeddedEngine();

private:
    QString m_path;
    QString m_error;
};

// One connection through the QIBASE driver, as SYSDBA with the password "ravenglow" and a
// connection name of its own; closed and removed when it goes. Statements run in their own
// transaction, committed at once, so what a test writes is what a later reader sees. It loads
// rows as they are: the catalog's own checks of references and names (db/shared-catalog.sql)
// leave its statements alone, so a test can build any state an old catalog may be in.
class CatalogConnection {
public:
    // A file path (embedded engine) or "host[/port]:/path" (server).
    explicit CatalogConnection(const QString& databaseName);
    ~CatalogConnection();
    CatalogConnection(const CatalogConnection&) = delete;
    CatalogConnection& operator=(const CatalogConnection&) = delete;

    bool isOpen() const;
    QSqlDatabase database() const;
    QString connectionName() const { return m_name; }
    // The last failure of the connection or of a statement.
    QString errorString() const { return m_error; }

    // Runs one statement; false (and errorString()) when the database refuses it.
    bool exec(const QString& statement);
    // The first column of the first row; an invalid QVariant when there is none or on failure.
    QVariant value(const QString& statement);
    // Every row, each as its column values.
    QList<QVariantList> rows(const QString& statement);
    // Closes and removes the connection early (the destructor does it otherwise).
    void close();

private:
    QString m_name;
    QString m_error;
};

// A Firebird server on the loopback address started with scripts/firebird-server in a folder
// of its own, and stopped when this goes.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool isRunning() const { return m_port != 0; }
    // Why the server is not running: the script's own message.
    QString errorString() const { return m_error; }
    int port() const { return m_port; }
    // The server's folder, where a test may put the catalogs it serves.
    QString folder() const;
    // The name to connect to a catalog file through this server: "127.0.0.1/port:/path".
    QString databaseName(const QString& filePath) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    int m_port = 0;
    QString m_error;
};
