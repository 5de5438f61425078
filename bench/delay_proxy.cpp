/*
 * Relays TCP between local clients and one local port, stamping each chunk it reads with the time
 * it may go on. The constructor listens and starts the thread; Run then repeats one round: write
 * what is due, drop finished links, poll until the next due time, read new chunks into the queues.
 * Links and queues belong to that thread alone. Other threads reach it through the atomic counters
 * and step number, and through the pipe that ends it.
 */
#include "delay_proxy.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

void NonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Small chunks must not wait for Nagle on top of the delay.
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

struct Chunk {
    Clock::time_point due;
    std::string bytes;  // empty: the sender's end of stream
};

// One way of one connection.
struct Way {
    std::deque<Chunk> queue;
    std::size_t offset = 0;  // into the front chunk
    bool ended = false;      // the source said end of stream
    bool blocked = false;    // the last write would have blocked
};

// One client's connection and its server side. server stays -1 until connectAt has passed; what
// the client sends meanwhile waits in up.
struct Link {
    int client = -1, server = -1;
    Clock::time_point connectAt;
    Way up, down;
    Clock::time_point lastUp;
    std::uint64_t step = 0;  // the step of its last write
    bool sentUp = false, heard = false, dead = false;
};

// Writes what is due; false when the connection is beyond use.
bool Forward(Way& way, int to, Clock::time_point now) {
    way.blocked = false;
    while (!way.queue.empty() && way.queue.front().due <= now) {
        Chunk& chunk = way.queue.front();
        // The end of stream queues behind the data, so the half-close comes after all earlier
        // bytes went out, and the other way stays open.
        if (chunk.bytes.empty()) {
            ::shutdown(to, SHUT_WR);
            way.queue.pop_front();
            continue;
        }
        // MSG_NOSIGNAL turns a write to a closed peer into an error return, where SIGPIPE would
        // end the process.
        const ssize_t n = ::send(to, chunk.bytes.data() + way.offset, chunk.bytes.size() - way.offset, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // Not a failure: Run sees the flag and polls this descriptor for POLLOUT.
                way.blocked = true;
                return true;
            }
            return false;
        }
        // A short write keeps the chunk at the front: with 600 of 1000 bytes taken, the next send
        // starts at byte 600.
        way.offset += static_cast<std::size_t>(n);
        if (way.offset == chunk.bytes.size()) {
            way.queue.pop_front();
            way.offset = 0;
        }
    }
    return true;
}

}  // namespace

DelayProxy::DelayProxy(int targetPort, std::chrono::milliseconds roundTrip)
    : targetPort_(targetPort), oneWay_(roundTrip / 2), roundTrip_(roundTrip) {
    listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 has the system choose a free port, which getsockname reads back.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listen_, 16) != 0 || ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0)
        throw std::runtime_error("the proxy cannot listen");
    port_ = ntohs(address.sin_port);
    // Started last, since Run uses the listening socket and the pipe from its first round.
    thread_ = std::thread([this] { Run(); });
}

DelayProxy::~DelayProxy() {
    // Any byte makes the pipe readable, which ends Run's loop. The descriptors are closed only
    // after the join, as the thread polls them until then.
    char byte = 0;
    (void)!::write(wake_[1], &byte, 1);
    thread_.join();
    ::close(listen_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

DelayProxy::Counts DelayProxy::counts() const {
    // Each counter is loaded on its own, so totals taken during traffic may be from slightly
    // different moments.
    return {connections_.load(), waits_.load(), bytesUp_.load(), bytesDown_.load()};
}

void DelayProxy::Run() {
    std::list<Link> links;
    std::vector<char> buffer(256 * 1024);
    // A silence this long is a wait for the other end, not a pause between writes.
    const auto silence = roundTrip_ * 8 / 10;
    for (;;) {
        auto now = Clock::now();
        // The earliest time at which work falls due without a socket event; while empty, poll may
        // sleep without limit.
        std::optional<Clock::time_point> next;
        const auto soonest = [&](Clock::time_point at) { next = next ? std::min(*next, at) : at; };
        for (Link& link : links) {
            if (link.server < 0 && !link.dead) {
                if (link.connectAt > now) {
                    soonest(link.connectAt);
                    continue;
                }
                // The socket is still blocking here, so connect's result is final and a refusal
                // ends the link at once.
                link.server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                sockaddr_in target = Loopback(targetPort_);
                if (link.server < 0 || ::connect(link.server, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0)
                    link.dead = true;
                else
                    NonBlocking(link.server);
            }
            if (!link.dead && !(Forward(link.up, link.server, now) && Forward(link.down, link.client, now)))
                link.dead = true;
            // A blocked way is left out: its front chunk is already due, and it waits for POLLOUT,
            // not for a time.
            for (Way* way : {&link.up, &link.down})
                if (!way->queue.empty() && !way->blocked && way->queue.front().due > now) soonest(way->queue.front().due);
        }
        for (auto it = links.begin(); it != links.end();) {
            // Both queues must be empty too, or bytes still held for the delay would be lost with
            // the close.
            const bool finished = it->up.ended && it->down.ended && it->up.queue.empty() && it->down.queue.empty();
            if (it->dead || finished) {
                ::close(it->client);
                if (it->server >= 0) ::close(it->server);
                it = links.erase(it);
            } else {
                ++it;
            }
        }

        std::vector<pollfd> fds{{wake_[0], POLLIN, 0}, {listen_, POLLIN, 0}};
        // fds[i] belongs to owners[i - 2]. The pointers hold through the round because std::list
        // does not move its elements when a new link is added, and erasing is done before this
        // point.
        std::vector<std::pair<Link*, bool>> owners;  // per descriptor from the third: its link, whether the client's
        for (Link& link : links) {
            // A way that has ended is not polled for reading, since its end of stream would stay
            // readable and wake poll again and again.
            short clientEvents = (link.up.ended ? 0 : POLLIN) | (link.down.blocked ? POLLOUT : 0);
            fds.push_back({link.client, clientEvents, 0});
            owners.push_back({&link, true});
            if (link.server >= 0) {
                short serverEvents = (link.down.ended ? 0 : POLLIN) | (link.up.blocked ? POLLOUT : 0);
                fds.push_back({link.server, serverEvents, 0});
                owners.push_back({&link, false});
            }
        }
        int timeout = -1;
        if (next) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Clock::now()).count();
            // The cast drops fractions, so one is added: 4.7 ms left gives 4, and poll sleeps 5
            // instead of waking too early. The cap of 1000 costs no more than an extra round.
            timeout = static_cast<int>(std::clamp<long long>(wait + 1, 0, 1000));
        }
        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR) break;
        if (fds[0].revents) break;
        now = Clock::now();
        if (fds[1].revents & POLLIN) {
            const int client = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                NonBlocking(client);
                Link link;
                link.client = client;
                // The connection's own handshake: the server hears of it half a round trip later.
                link.connectAt = now + oneWay_;
                links.push_back(std::move(link));
                ++connections_;
            }
        }
        for (std::size_t i = 2; i < fds.size(); ++i) {
            // POLLOUT alone needs nothing here; Forward writes at the start of the next round.
            // Hangups and errors go on to read, which tells which of them it is.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            auto [link, fromClient] = owners[i - 2];
            Way& way = fromClient ? link->up : link->down;
            if (way.ended) continue;
            const ssize_t n = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (n < 0) {
                if (errno != EAGAIN && errno != EINTR) link->dead = true;
                continue;
            }
            // A read of 0 bytes queues an empty chunk, the end mark that Forward looks for,
            // delayed like the data before it.
            way.queue.push_back({now + oneWay_, std::string(buffer.data(), static_cast<std::size_t>(n))});
            if (n == 0) {
                way.ended = true;
                continue;
            }
            if (fromClient) {
                bytesUp_ += static_cast<std::uint64_t>(n);
                // For a round trip of 150 ms the silence is 150 * 8 / 10 = 120 ms: a client write
                // 130 ms after its last one counts as a wait if the server was heard in between
                // and the step is the same.
                const std::uint64_t step = step_.load();
                // The first write of a step on a kept connection follows a pause, not a wait.
                if (link->sentUp && link->heard && link->step == step && now - link->lastUp >= silence) ++waits_;
                link->step = step;
                link->sentUp = true;
                link->heard = false;
                link->lastUp = now;
            } else {
                bytesDown_ += static_cast<std::uint64_t>(n);
                link->heard = true;
            }
        }
    }
    // Chunks still queued are dropped when the proxy ends.
    for (Link& link : links) {
        ::close(link.client);
        if (link.server >= 0) ::close(link.server);
    }
}
