#include "data/Connection.h"

#include "data/FirebirdClient.h"

#include "i18n/Terms.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>

#include <ibase.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace fbconn {

Bounds& bounds()
{
    static Bounds value;
    return value;
}

bool isServerName(const QString& databaseName)
{
    const qsizetype colon = databaseName.indexOf(QLatin1Char(':'));
    // "C:/..." is a drive letter, not a host; a path with no colon is a file.
    return colon > 1 || (colon == 1 && databaseName.size() > 2 && databaseName.at(2) != QLatin1Char('/')
                         && databaseName.at(2) != QLatin1Char('\\'));
}

namespace {

void appendText(std::vector<char>& dpb, char tag, const QByteArray& value)
{
    dpb.push_back(tag);
    dpb.push_back(char(qMin<qsizetype>(value.size(), 255)));
    dpb.insert(dpb.end(), value.constData(), value.constData() + qMin<qsizetype>(value.size(), 255));
}

} // namespace

// The probe asks the server to attach with an authentication method no server
// offers: the server refuses it in its first answer, so the probe costs one
// round trip instead of the four of a full attach and a detach, yet it proves
// what matters here, that the server is reached and answers in time. The
// client's connect timeout bounds exactly that first exchange (the TCP
// connect and the server's answer to it).
QString probe(const QString& databaseName)
{
    if (!isServerName(databaseName))
        return {};
    std::vector<char> dpb{char(isc_dpb_version1)};
    appendText(dpb, isc_dpb_auth_plugin_list, QByteArrayLiteral("MaterialsReachabilityProbe"));
    const qint32 seconds = qMax(1, bounds().connectSeconds);
    dpb.push_back(char(isc_dpb_connect_timeout));
    dpb.push_back(char(4));
    for (int i = 0; i < 4; ++i)
        dpb.push_back(char((seconds >> (8 * i)) & 0xff));

    ISC_STATUS_ARRAY status;
    isc_db_handle handle = 0;
    const QByteArray name = databaseName.toUtf8();
    QElapsedTimer clock;
    clock.start();
    if (!isc_attach_database(status, 0, name.constData(), &handle, short(dpb.size()), dpb.data())) {
        isc_detach_database(status, &handle); // a server that let it in answered all the more
        return {};
    }
    // On its timeout the client says only "connection rejected"; say what happened.
    if (clock.elapsed() >= seconds * 1000 - 300)
        return i18n::term(356).arg(seconds);
    // Any answer of the server (the expected refusal of the method, or a
    // refusal of the protocol by an older server) shows that it is there; the
    // real attach that follows reports what is wrong, if anything.
    if (status[1] == isc_network_error)
        return fbclient::messageOf(status);
    return {};
}

bool isConnectionLoss(const QSqlError& error)
{
    static const char* const kLossTexts[] = {
        "Error reading data from the connection",
        "Error writing data to the connection",
        "connection lost",
        "connection shutdown",
        "Unable to complete network request",
        "invalid database handle",
        "connection rejected by remote interface",
    };
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    for (const char* loss : kLossTexts) {
        if (text.contains(QLatin1String(loss), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// ---- the watchdog ------------------------------------------------------------

namespace {

std::atomic<bool> g_abortRequested{false}; // lock-free: set from a signal handler

// One request at a time runs on the GUI thread, so one slot is enough. The
// thread lives until the process ends and is never joined: it must not be
// torn down by the exit handlers while the client library still runs.
class Watchdog {
public:
    static Watchdog& instance()
    {
        static Watchdog* watchdog = new Watchdog; // never destroyed, see above
        return *watchdog;
    }

    unsigned arm(isc_db_handle handle, int milliseconds)
    {
        std::lock_guard lock(m_mutex);
        m_handle = handle;
        m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        m_armed = true;
        m_fired = false;
        ++m_generation;
        if (!m_started) {
            m_started = true;
            std::thread([this] { run(); }).detach();
        }
        m_wake.notify_all();
        return m_generation;
    }

    // True when the request of this generation was aborted.
    bool disarm(unsigned generation)
    {
        std::lock_guard lock(m_mutex);
        const bool fired = m_fired && generation == m_generation;
        m_armed = false;
        return fired;
    }

    bool fired(unsigned generation)
    {
        std::lock_guard lock(m_mutex);
        return m_fired && generation == m_generation;
    }

    void extend(int milliseconds)
    {
        std::lock_guard lock(m_mutex);
        if (m_armed && !m_fired)
            m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    }

    void abortNow()
    {
        std::lock_guard lock(m_mutex);
        if (m_armed)
            m_deadline = std::chrono::steady_clock::now();
        m_wake.notify_all();
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!m_armed || m_fired) {
                m_wake.wait(lock);
                continue;
            }
            // Short steps: a signal cannot wake the thread, it only sets a flag.
            const auto step = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
            m_wake.wait_until(lock, std::min(m_deadline, step));
            if (m_armed && !m_fired
                && (std::chrono::steady_clock::now() >= m_deadline || g_abortRequested.load())) {
                // Abort, not raise: a frozen server never reads a cancel
                // request, but an abort closes the client's end at once and
                // the waiting request returns with a network error.
                ISC_STATUS_ARRAY status;
                isc_db_handle handle = m_handle;
                m_fired = true;
                fb_cancel_operation(status, &handle, fb_cancel_abort);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    isc_db_handle m_handle = 0;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_fired = false;
    bool m_started = false;
    unsigned m_generation = 0;
};

int g_guardDepth = 0; // GUI thread only

QHash<QString, Recovery>& recoveries()
{
    static QHash<QString, Recovery> table;
    return table;
}

} // namespace

RequestGuard::RequestGuard(const QString& connectionName)
{
    if (g_guardDepth++ > 0)
        return;
    const isc_db_handle handle = fbclient::attachmentOf(connectionName);
    if (!handle || !isServerName(QSqlDatabase::database(connectionName, false).databaseName()))
        return; // the embedded engine has no server that could freeze
    m_generation = Watchdog::instance().arm(handle, qMax(1, bounds().requestMilliseconds));
    m_armed = true;
}

RequestGuard::~RequestGuard()
{
    --g_guardDepth;
    if (m_armed)
        Watchdog::instance().disarm(m_generation);
}

bool RequestGuard::timedOut() const
{
    return m_armed && Watchdog::instance().fired(m_generation);
}

void requestProgress()
{
    if (g_guardDepth > 0)
        Watchdog::instance().extend(qMax(1, bounds().requestMilliseconds));
}

void abortRunningRequest()
{
    Watchdog::instance().abortNow();
}

void abortFromSignal()
{
    g_abortRequested.store(true);
}

void setRecovery(const QString& connectionName, Recovery recovery)
{
    recoveries().insert(connectionName, std::move(recovery));
}

void clearRecovery(const QString& connectionName)
{
    recoveries().remove(connectionName);
}

bool recover(const QString& connectionName, const QSqlError& error, bool timedOut)
{
    const auto it = recoveries().constFind(connectionName);
    return it != recoveries().constEnd() && *it && (*it)(error, timedOut);
}

bool runRead(const QString& connectionName, const std::function<bool()>& read,
             const std::function<QSqlError()>& lastError)
{
    bool timedOut = false;
    {
        RequestGuard guard(connectionName);
        if (read())
            return true;
        timedOut = guard.timedOut();
    }
    if (!recover(connectionName, lastError(), timedOut))
        return false;
    RequestGuard guard(connectionName);
    return read();
}

} // namespace fbconn
