/*
 * Defers the sub-list reloads during a burst. g_bursts counts the live active Burst objects of all
 * instances. Outside a burst a request runs at once; inside one it replaces that master's pending
 * reload and is run by a zero timer.
 */
#include "data/DetailReloads.h"

#include <QTimer>

namespace {
int g_bursts = 0;
}

DetailReloads::Burst::Burst(bool active) : m_active(active)
{
    g_bursts += m_active;
}

DetailReloads::Burst::~Burst()
{
    g_bursts -= m_active;
}

void DetailReloads::request(QObject* master, std::function<void()> reload)
{
    // A queued reload for this master is dropped even when this one runs now, so an older reload
    // cannot run after it.
    std::erase_if(m_pending, [master](const Pending& pending) { return pending.master == master; });
    if (g_bursts == 0) {
        reload();
        return;
    }
    m_pending.push_back({master, std::move(reload)});
    if (!m_scheduled) {
        m_scheduled = true;
        // A zero timer fires after the input events already queued.
        QTimer::singleShot(0, this, &DetailReloads::runPending);
    }
}

void DetailReloads::runPending()
{
    m_scheduled = false;
    std::vector<Pending> pending;
    pending.swap(m_pending);
    for (Pending& request : pending) {
        // A destroyed master's QPointer is null, and its reload is skipped.
        if (request.master)
            request.reload();
    }
}
