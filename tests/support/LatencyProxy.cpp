/*
 * One thread relays loopback TCP connections to a target port, holding each chunk it reads until a
 * fixed delay has passed. start binds a listener on a port the kernel picks, opens a wake pipe and
 * starts run. stop writes a byte to that pipe, joins the thread and closes the descriptors. Only
 * the thread raises the atomic turnaround count; the caller reads and resets it.
 */
#include "LatencyProxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <list>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Chunk {
    // Read time plus the delay; chunks queue in read order, so the front is due first.
    Clock::time_point due;
    std::string bytes;
};

// One direction of one connection: what was read, waiting for its time to be passed on.
struct Direction {
    // Each socket is the source of one direction and the target of the other, so closing both
    // sources closes the link.
    int from = -1;
    int to = -1;
    std::deque<Chunk> queue;
    bool closed = false; // the sender closed; pass the end on once the queue is empty
};

struct Link {
    Direction up;   // client to server
    Direction down; // server to client
    bool clientHasReceived = true; // the first request counts as a round trip too
};

void noDelay(int fd)
{
    int one = 1;
    // Without Nagle's algorithm small chunks leave at once instead of adding to the configured
    // delay.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int connectTo(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    noDelay(fd);
    return fd;
}

bool sendAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a send to a closed peer fail instead of raising SIGPIPE; partial
        // sends loop until done.
        const ssize_t n = send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

} // namespace

LatencyProxy::~LatencyProxy()
{
    stop();
}

int LatencyProxy::start(int targetPort, int delayMs)
{
    m_targetPort = targetPort;
    m_delayMs = delayMs;
    // Port 0 in the address lets the kernel choose; getsockname reads the chosen port back.
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || listen(m_listener, 8) != 0
        || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        close(m_listener);
        m_listener = -1;
        return 0;
    }
    // A byte on this pipe wakes poll, which otherwise may block without a timeout while idle.
    int wake[2];
    if (pipe(wake) != 0)
        return 0;
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    m_thread = std::thread([this] { run(); });
    return ntohs(address.sin_port);
}

void LatencyProxy::stop()
{
    // Not joinable if start failed or stop already ran, so the destructor's call returns here.
    if (!m_thread.joinable())
        return;
    const char byte = 0;
    (void)!write(m_wakeWrite, &byte, 1);
    m_thread.join();
    close(m_wakeRead);
    close(m_wakeWrite);
    close(m_listener);
    m_listener = -1;
}

void LatencyProxy::run()
{
    std::list<Link> links;
    const auto delay = std::chrono::milliseconds(m_delayMs);
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        // Wake for new data, a new client, the stop request, or the next chunk falling due.
        std::vector<pollfd> fds = {{m_wakeRead, POLLIN, 0}, {m_listener, POLLIN, 0}};
        std::vector<Direction*> readers;
        Clock::time_point next = Clock::time_point::max();
        for (Link& link : links) {
            for (Direction* d : {&link.up, &link.down}) {
                if (!d->closed) {
                    fds.push_back({d->from, POLLIN, 0});
                    readers.push_back(d);
                }
                if (!d->queue.empty())
                    next = std::min(next, d->queue.front().due);
            }
        }
        int timeout = -1;
        if (next != Clock::time_point::max()) {
            // Rounded up so poll does not wake before the chunk is due: 2.3 ms left waits 3 ms;
            // overdue gives 0.
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now()).count();
            timeout = int(std::max<long long>(0, wait));
        }
        poll(fds.data(), fds.size(), timeout);
        // Chunks still queued are never sent; the sockets are closed below.
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            const int client = accept(m_listener, nullptr, nullptr);
            if (client >= 0) {
                noDelay(client);
                const int server = connectTo(m_targetPort);
                if (server < 0) {
                    close(client);
                } else {
                    // List nodes do not move, so pointers to their directions stay valid; a new
                    // link is polled from the next round.
                    Link& link = links.emplace_back();
                    link.up.from = client;
                    link.up.to = server;
                    link.down.from = server;
                    link.down.to = client;
                }
            }
        }
        for (size_t i = 0; i < readers.size(); ++i) {
            if (!(fds[i + 2].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            Direction* d = readers[i];
            const ssize_t n = recv(d->from, buffer.data(), buffer.size(), 0);
            // End of stream or an error stops reading that side, but its queued chunks are still
            // forwarded.
            if (n <= 0) {
                d->closed = true;
                continue;
            }
            for (Link& link : links) {
                if (d == &link.up) {
                    // Send, reply, send counts 2; two sends with no reply between count 1.
                    if (link.clientHasReceived)
                        ++m_turnarounds;
                    link.clientHasReceived = false;
                }
            }
            d->queue.push_back({Clock::now() + delay, std::string(buffer.data(), size_t(n))});
        }
        // Pass on what fell due; a connection ends when one side has closed and its data went.
        const auto now = Clock::now();
        for (auto it = links.begin(); it != links.end();) {
            bool broken = false;
            for (Direction* d : {&it->up, &it->down}) {
                while (!d->queue.empty() && d->queue.front().due <= now) {
                    // After a failed send, later chunks are dropped without being sent.
                    broken = broken || !sendAll(d->to, d->queue.front().bytes);
                    d->queue.pop_front();
                    if (d == &it->down)
                        it->clientHasReceived = true;
                }
            }
            const bool drained = it->up.queue.empty() && it->down.queue.empty();
            if (broken || ((it->up.closed || it->down.closed) && drained)) {
                close(it->up.from);
                close(it->down.from);
                it = links.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (Link& link : links) {
        close(link.up.from);
        close(link.down.from);
    }
}
