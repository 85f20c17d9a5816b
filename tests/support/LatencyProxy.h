#pragma once
// A TCP proxy on the loopback address that delays every byte by a fixed time
// in each direction, as a distant server over a VPN would, and counts the
// client's turnarounds: each time the client sends after it has received, it
// has waited for an answer, so the count is the number of round trips paid.
//
// It runs on a thread of its own; counters are read and reset from the caller.

#include <atomic>
#include <thread>

class LatencyProxy {
public:
    LatencyProxy() = default;
    ~LatencyProxy();
    LatencyProxy(const LatencyProxy&) = delete;
    LatencyProxy& operator=(const LatencyProxy&) = delete;

    // Listens on a free loopback port and forwards to 127.0.0.1:targetPort,
    // each direction delayed by delayMs. Returns the port, 0 on failure.
    int start(int targetPort, int delayMs);
    void stop();

    long turnarounds() const { return m_turnarounds.load(); }
    void resetCount() { m_turnarounds.store(0); }

private:
    void run();

    int m_listener = -1;
    int m_wakeRead = -1;
    int m_wakeWrite = -1;
    int m_targetPort = 0;
    int m_delayMs = 0;
    std::atomic<long> m_turnarounds{0};
    std::thread m_thread;
};
