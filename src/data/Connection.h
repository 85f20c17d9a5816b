#pragma once
// The connection to a catalog server can fail in two ways the Firebird client
// does not bound by itself: a server that is gone (every request fails until
// the program attaches again) and a server that stops answering (a request
// waits for ever). This unit bounds both: an attach gives up after a set time,
// a request that the server does not answer is cancelled from a watchdog
// thread through the connection's native handle, and a lost connection is
// told apart from a refused statement so that the data module can attach
// again instead of reporting the same dead connection for every action.

#include <QSqlError>
#include <QString>

#include <functional>

namespace fbconn {

// How long the program waits for the server. Tests shorten them.
struct Bounds {
    int connectSeconds = 15;
    int requestMilliseconds = 15000;
};
Bounds& bounds();

// True for "host:/path" and "host/port:/path"; false for a file the embedded engine opens.
bool isServerName(const QString& databaseName);

// Asks the catalog's server for an answer, giving up after bounds().connectSeconds
// (one round trip; nothing is attached). Empty when the server answered, else the
// reason in the client's words. A plain file name is not tried (the embedded
// engine answers at once).
QString probe(const QString& databaseName);

// True when the error says that the connection itself is gone (server stopped,
// restarted, network down, or a request cancelled by the watchdog), as opposed
// to a statement the server refused.
bool isConnectionLoss(const QSqlError& error);

// Arms the watchdog for the connection named (Qt connection name) while it
// lives: a request that runs longer than bounds().requestMilliseconds is
// aborted, which drops the connection. Nested guards arm only once.
class RequestGuard {
public:
    explicit RequestGuard(const QString& connectionName);
    ~RequestGuard();
    RequestGuard(const RequestGuard&) = delete;
    RequestGuard& operator=(const RequestGuard&) = delete;

    // True when this request was cancelled because the server did not answer.
    bool timedOut() const;

private:
    bool m_armed = false;
    unsigned m_generation = 0;
};

// The guarded request is still getting answers (rows keep coming): its bound
// starts again, so a long list on a slow network is not taken for a frozen server.
void requestProgress();

// Aborts the request the watchdog guards, if any (an orderly end while a
// request waits on a frozen server). Safe from any thread but not from a
// signal handler.
void abortRunningRequest();
// The same from a signal handler: only sets a flag the watchdog looks at while
// a request runs.
void abortFromSignal();

// Runs a read under a RequestGuard. When it fails because the connection is
// gone, the connection's recovery may attach again; then the read runs once more.
bool runRead(const QString& connectionName, const std::function<bool()>& read,
             const std::function<QSqlError()>& lastError);

// What the data module does when a request of the connection failed: it may
// attach again and say whether the request may be repeated. Set per Qt
// connection name; DataSet asks it after a failed fetch.
using Recovery = std::function<bool(const QSqlError& error, bool timedOut)>;
void setRecovery(const QString& connectionName, Recovery recovery);
void clearRecovery(const QString& connectionName);
bool recover(const QString& connectionName, const QSqlError& error, bool timedOut);

} // namespace fbconn
