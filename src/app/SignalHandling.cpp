#include "app/SignalHandling.h"

#include "data/Connection.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <ibase.h>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace sig {

namespace {

int g_pipe[2] = {-1, -1}; // [0] written by the handler, [1] watched by the event loop
volatile std::sig_atomic_t g_quit = 0;
std::function<void()>& onQuit()
{
    static std::function<void()> callback = [] { QCoreApplication::exit(0); };
    return callback;
}

extern "C" void handleSignal(int)
{
    const int saved = errno;
    g_quit = 1;
    // A request waiting on a frozen server would keep the event loop from
    // seeing the signal; the watchdog aborts it.
    fbconn::abortFromSignal();
    if (g_pipe[0] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
    }
    errno = saved;
}

// The client library asks before it shuts down on a signal: the program does
// that itself (non-zero refuses).
int confirmShutdown(const int reason, const int, void*)
{
    return reason == fb_shutrsn_signal ? 1 : 0;
}

void setUpOnce()
{
    if (g_pipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char buffer[16];
        while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
        }
        if (onQuit())
            onQuit()();
    });
    ISC_STATUS_ARRAY status;
    fb_shutdown_callback(status, confirmShutdown, fb_shut_confirmation, nullptr);
}

} // namespace

void install()
{
    setUpOnce();
    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitRequested()
{
    return g_quit != 0;
}

void setOnQuit(std::function<void()> callback)
{
    onQuit() = std::move(callback);
}

} // namespace sig
