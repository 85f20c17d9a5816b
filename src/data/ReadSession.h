#pragma once
// How the lists are read from the catalog: through Firebird's own client
// interface on the attachment of the program's Qt connection, because the
// round trips of a distant server are what the user waits for, and Qt's driver
// spends four to five of them on every statement (a transaction started and
// committed around each read, a fresh prepare each time, a catalog look-up of
// every NUMERIC column's scale). Measured through a proxy that delays each
// direction by 10 ms (./bench.sh --latency 10), a row change of the mesh list
// went from 24 round trips to 6, a list's first display from 37 to 4, a
// reopen from 4 to 1.
//
// What it does instead:
// - One read-only, read-committed (record version) transaction per connection,
//   started at the first read and kept. Firebird starts such a transaction as
//   already committed: it holds back neither garbage collection nor the oldest
//   active or snapshot transaction (tst_readsession shows the numbers moving on
//   while it is open), and every statement sees what was committed before it
//   ran, so another workstation's change shows at the next read, as before.
// - Statements stay prepared per connection, keyed by their text with the
//   whole-number literals compared by "=" taken out as parameters: a sub-list
//   reread for another master row, a category reopened, a fitting's ranges, run
//   the kept statement with new values (one round trip: execute and first fetch
//   travel together). Texts and quoted names stay as they are.
// - Column types and scales come with the prepare; nothing else is asked.
//
// The session must end (commit its transaction) before Qt closes the
// connection: the client refuses to detach with a transaction open. TDataMod
// ends it before every reconnect and at its end; a session that finds its
// connection closed or replaced behind its back finishes the detach itself.

#include "data/FetchedRows.h"

#include <QSqlError>
#include <QString>

#include <memory>
#include <vector>

class ReadSession {
public:
    // The session of a Qt connection (QIBASE), created at first use.
    static ReadSession& of(const QString& connectionName);
    // Ends the session of a connection: commits its transaction and frees its
    // statements. Call before the connection closes; harmless when there is none.
    static void end(const QString& connectionName);

    // Runs a SELECT and reads all its rows. False with the error when the
    // statement fails or there is no connection.
    bool select(const QString& statement, FetchedRows& rows, QSqlError* error);

    // Number of statements held prepared.
    int preparedCount() const;

    // A statement with its whole-number literals compared by "=" (also "<=",
    // ">=", "!=") replaced by parameters, and their values; quoted texts,
    // quoted names and comments stay as they are. Statements of one shape
    // share one prepared statement.
    struct Shape {
        QString text;
        std::vector<qint64> values;
    };
    static Shape shapeOf(const QString& statement);

    ~ReadSession();
    ReadSession(const ReadSession&) = delete;
    ReadSession& operator=(const ReadSession&) = delete;

private:
    explicit ReadSession(const QString& connectionName);
    struct Private;
    std::unique_ptr<Private> d;
};
