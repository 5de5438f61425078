#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

// A TCP proxy on 127.0.0.1 in front of a local port that holds every chunk,
// each way, for half a round trip before passing it on, and opens its own
// connection only after that same half: a slow network path between a client
// and a server on this machine. One thread, one poll() loop, until destroyed.
class DelayProxy {
public:
    DelayProxy(int targetPort, std::chrono::milliseconds roundTrip);
    ~DelayProxy();
    DelayProxy(const DelayProxy&) = delete;
    DelayProxy& operator=(const DelayProxy&) = delete;

    int port() const { return port_; }

    // Totals over all connections so far; take differences around a step.
    struct Counts {
        std::uint64_t connections = 0;
        // Times a client sent again after a silence of most of a round trip
        // and having heard from the server: the round trips it waited for.
        std::uint64_t waits = 0;
        std::uint64_t bytesUp = 0, bytesDown = 0;  // as they went over the wire, ssh's framing included
    };
    Counts counts() const;
    // Between two pieces of work: a connection kept from the last one has
    // waited for nothing when it speaks again.
    void NewStep() { ++step_; }

private:
    void Run();

    int listen_ = -1, targetPort_ = 0, port_ = 0;
    int wake_[2] = {-1, -1};
    std::chrono::milliseconds oneWay_;
    std::chrono::milliseconds roundTrip_;
    std::atomic<std::uint64_t> step_{0};
    std::atomic<std::uint64_t> connections_{0}, waits_{0}, bytesUp_{0}, bytesDown_{0};
    std::thread thread_;
};
