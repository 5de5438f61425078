/*
 * Speaks SFTP version 3 as a client, with one request or many in flight. A request gets its id
 * when it is built; Queue puts its bytes in out_ and its id in pending_, which alone sends
 * nothing. Wait turns Pump, which writes, reads and feeds the decoder, and Dispatch files each
 * reply under its id until the one waited for is in arrived_. The file calls further down are
 * built on these steps and throw a server's refusal as StatusError. SFTP needs Init before the
 * other requests.
 */
#include "remote/sftp_channel.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace stampwright::remote::sftp {

namespace {

constexpr auto kTickInterval = std::chrono::milliseconds(50);
// Reads per pass of the loop, so that a fast server cannot hold up writing.
constexpr int kReadsPerPump = 16;

// Writes a time without trailing zeros: 1000 ms is "1 second", 1500 ms "1.5 seconds".
std::string Seconds(std::chrono::milliseconds time) {
    auto ms = time.count();
    std::string text = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
        // Adding 1000 keeps the leading zeros: 50 ms gives "1050", then "050", and after trimming
        // "05", so the text is "0.05 seconds".
        std::string fraction = std::to_string(1000 + ms % 1000).substr(1);
        while (fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    return text + (ms == 1000 ? " second" : " seconds");
}

// The server's own words come first; the code's name stands in when it sent none.
std::string StatusText(Status code, const std::string& serverMessage, const std::string& what) {
    return what + ": " + (serverMessage.empty() ? StatusName(code) : serverMessage);
}

}  // namespace

// A missing file gets a kind of its own, so that callers who know only RemoteError can still tell
// it from other refusals.
StatusError::StatusError(Status code, const std::string& serverMessage, const std::string& what)
    : RemoteError(code == Status::NoSuchFile ? Kind::NotFound : Kind::Failed, StatusText(code, serverMessage, what)),
      code_(code),
      serverMessage_(serverMessage) {}

ConnectionLost::ConnectionLost(bool sent)
    : RemoteError(Kind::Failed, "The connection to the server was lost."), sent_(sent) {}

Channel::Channel(int toServer, int fromServer) : Channel(toServer, fromServer, Options{}) {}

Channel::Channel(int toServer, int fromServer, Options options)
    : toServer_(toServer), fromServer_(fromServer), options_(std::move(options)) {}

Channel::~Channel() {
    if (options_.closeDescriptors) {
        ::close(toServer_);
        // One descriptor may serve both directions; closing it twice could close an unrelated one
        // opened in between.
        if (fromServer_ != toServer_) ::close(fromServer_);
    }
}

// A malformed stream is reported before a lost one. The false says that nothing of a new request
// was sent; Wait and Init work out the real answer for a request already queued.
void Channel::CheckUsable() const {
    if (broken_) throw RemoteError(RemoteError::Kind::Failed, *broken_);
    if (lost_) throw ConnectionLost(false);
}

// Only takes the id and begins the packet; the request is not pending until Queue, so one that is
// built and dropped leaves nothing to clean up.
Channel::Outgoing Channel::Start(PacketType type) {
    std::uint32_t id = nextId_++;
    return {id, Writer(type, id)};
}

Channel::Outgoing Channel::StartExtended(const char* name) {
    Outgoing request = Start(PacketType::Extended);
    request.writer.String(name);
    return request;
}

// Returns where these bytes end, counted from the first byte ever queued. Once bytesSent_ reaches
// that number they have all been written.
std::uint64_t Channel::QueueBytes(std::string bytes) {
    CheckUsable();
    // The written front is cut off only when it is at least as long as the rest, so that little is
    // moved: of 100 bytes, 60 written means moving 40, while 40 written waits.
    if (outStart_ > 0 && outStart_ >= out_.size() - outStart_) {
        out_.erase(0, outStart_);
        outStart_ = 0;
    }
    out_ += bytes;
    bytesQueued_ += bytes.size();
    return bytesQueued_;
}

// The bytes are queued first: when QueueBytes throws, no pending entry is left behind for a
// request that cannot be answered.
std::uint32_t Channel::Queue(Outgoing&& request) {
    std::uint64_t end = QueueBytes(std::move(request.writer).Finish());
    pending_[request.id] = Pending{end};
    return request.id;
}

// Gives up interest in a reply. One that has arrived is dropped; one still due stays in pending_,
// marked, since Dispatch would take a reply to an unknown id as a broken stream.
void Channel::Abandon(std::uint32_t id) {
    if (arrived_.erase(id) > 0) return;
    auto found = pending_.find(id);
    if (found != pending_.end() && !found->second.abandoned) {
        found->second.abandoned = true;
        ++abandonedInFlight_;
    }
}

Packet Channel::Wait(std::uint32_t id) {
    // Counts a round trip only when this is the one live request still unanswered. With three in
    // flight and none answered, waiting for the first counts nothing.
    if (!arrived_.count(id) && pending_.size() - abandonedInFlight_ == 1) ++roundTrips_;
    try {
        WaitUntil([&] { return arrived_.count(id) > 0; });
    } catch (const ConnectionLost&) {
        auto found = pending_.find(id);
        // Written in full means the server may have acted on the request although no answer came;
        // the caller learns this from the exception. With end at 500, 499 bytes sent is not yet
        // sent.
        bool sent = found != pending_.end() && bytesSent_ >= found->second.end;
        Abandon(id);
        throw ConnectionLost(sent);
    } catch (...) {
        // A timeout, or an exception out of a tick or watch callback, leaves the channel usable:
        // the late reply is thrown away when it comes.
        Abandon(id);
        throw;
    }
    auto found = arrived_.find(id);
    Packet packet = std::move(found->second);
    arrived_.erase(found);
    return packet;
}

void Channel::WaitUntil(const std::function<bool()>& arrived) {
    const Clock::time_point start = Clock::now();
    // The reply is looked for before the channel's state is checked, so one read just before the
    // connection ended still counts.
    while (!arrived()) {
        CheckUsable();
        // Anything arriving shows the server is alive, as in a long transfer.
        Clock::time_point deadline = std::max(start, lastArrival_) + options_.replyTimeout;
        // The start matters after a quiet spell: with the last arrival a minute ago, a new wait
        // still gets its whole timeout.
        if (Clock::now() >= deadline)
            throw RemoteError(RemoteError::Kind::Failed,
                              "The server did not answer for " + Seconds(options_.replyTimeout) + ".");
        Pump(deadline);
    }
}

// One pass of the loop: waits for a descriptor or the next tick, then writes, reads, serves the
// watch and ticks. It may return with nothing done, so callers loop.
void Channel::Pump(Clock::time_point deadline) {
    pollfd fds[3];
    nfds_t count = 0;
    int outAt = -1, inAt = -1, watchAt = -1;
    // Polled for writing only while bytes are waiting; an idle descriptor is nearly always
    // writable and would make poll return at once, over and over.
    if (outStart_ < out_.size()) outAt = count, fds[count++] = {toServer_, POLLOUT, 0};
    // Reading goes on even while requests are being written. Otherwise a server blocked on sending
    // replies would stop taking requests, and both sides would wait for each other.
    inAt = count, fds[count++] = {fromServer_, POLLIN, 0};
    if (options_.watch && options_.watch->fd >= 0) watchAt = count, fds[count++] = {options_.watch->fd, POLLIN, 0};

    Clock::time_point now = Clock::now();
    Clock::time_point until = std::min(deadline, lastTick_ + kTickInterval);
    // Rounded up, because 0.4 ms cut to 0 would spin until the time came.
    auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
    // The lower bound matters: a time already past gives a negative wait, which poll would take as
    // no limit at all.
    int ready = ::poll(fds, count, static_cast<int>(std::clamp<decltype(wait)>(wait, 0, 1000)));
    if (ready < 0 && errno != EINTR) throw RemoteError(RemoteError::Kind::Failed, std::string("poll: ") + std::strerror(errno));

    bool got = false;
    if (ready > 0) {
        if (outAt >= 0 && fds[outAt].revents) Flush();
        if (fds[inAt].revents) got = ReadAvailable();
        if (watchAt >= 0 && fds[watchAt].revents) {
            if (fds[watchAt].revents & POLLNVAL) {
                // The watched descriptor has been closed. Left in place, it would make each poll
                // return at once.
                options_.watch.reset();
            } else {
                // A copy: ready may replace the watch.
                Watch watch = *options_.watch;
                watch.ready();
            }
        }
    }
    now = Clock::now();
    if (got || now - lastTick_ >= kTickInterval) {
        // Set before the call, so that a tick that throws is not due again at once.
        lastTick_ = now;
        if (options_.tick) options_.tick();
    }
}

// Writes as much as the descriptor takes now; the rest stays in out_ for a later pass. A full pipe
// must give EAGAIN here rather than block, or the deadline and ticks would be held up.
void Channel::Flush() {
    // A server that has gone must not end us with SIGPIPE: block it on this
    // thread and take back one that became pending.
    sigset_t pipeSignal, old;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    while (outStart_ < out_.size()) {
        ssize_t n = ::write(toServer_, out_.data() + outStart_, out_.size() - outStart_);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) {
            timespec zero{};
            // A SIGPIPE still pending when the old mask returns would be delivered then, so it is
            // taken off here, with a zero timeout in case there is none.
            sigtimedwait(&pipeSignal, nullptr, &zero);
            // Only noted, not thrown: Pump can still read replies the server sent before it went,
            // and WaitUntil reports the loss afterwards.
            lost_ = true;
            break;
        }
        outStart_ += static_cast<std::size_t>(n);
        bytesSent_ += static_cast<std::uint64_t>(n);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// Reads what is there, at most 16 times 64 KiB or 1 MiB a pass, and returns whether anything came.
// Like Flush it relies on EAGAIN to stop instead of blocking.
bool Channel::ReadAvailable() {
    bool got = false;
    char buffer[64 * 1024];
    for (int i = 0; i < kReadsPerPump; ++i) {
        ssize_t n = ::read(fromServer_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) {
            // Replies that came before the end still count.
            lost_ = true;
            break;
        }
        got = true;
        bytesReceived_ += static_cast<std::uint64_t>(n);
        lastArrival_ = Clock::now();
        decoder_.Feed(buffer, static_cast<std::size_t>(n));
        try {
            while (auto packet = decoder_.Next()) Dispatch(std::move(*packet));
        } catch (const MalformedPacket& error) {
            // After a malformed packet the stream cannot be followed any more. The text is kept so
            // that later requests fail with the same reason.
            broken_ = error.what();
            throw;
        }
    }
    return got;
}

// Files a packet by its id, so replies may come in any order.
void Channel::Dispatch(Packet packet) {
    if (packet.type == PacketType::Version) {
        // VERSION carries no request id, so it is handled before the lookup; it is accepted once,
        // and only after INIT.
        if (!initQueued_ || version_) throw MalformedPacket("a VERSION that was not asked for");
        version_ = std::move(packet);
        return;
    }
    auto found = pending_.find(packet.id);
    if (found == pending_.end()) throw MalformedPacket("a reply to request " + std::to_string(packet.id) + ", not asked");
    // An abandoned request's reply is dropped here, and the count Wait subtracts goes down with
    // the pending entry.
    if (found->second.abandoned) --abandonedInFlight_;
    else arrived_[packet.id] = std::move(packet);
    pending_.erase(found);
}

// Opens the conversation and may run only once. It waits on version_ instead of an id, since
// neither INIT nor VERSION has one.
VersionReply Channel::Init() {
    if (initQueued_) throw std::logic_error("SFTP INIT sent twice");
    Writer init(PacketType::Init);
    init.U32(3);
    std::uint64_t end = QueueBytes(std::move(init).Finish());
    initQueued_ = true;
    ++roundTrips_;
    try {
        WaitUntil([&] { return version_.has_value(); });
    } catch (const ConnectionLost&) {
        throw ConnectionLost(bytesSent_ >= end);
    }
    VersionReply reply = ParseVersion(*version_);
    // The requests here are laid out for version 3, so a server that answers with another is
    // turned away.
    if (reply.version != 3)
        throw RemoteError(RemoteError::Kind::Failed,
                          "The server speaks SFTP version " + std::to_string(reply.version) + ", not 3.");
    extensions_ = reply.extensions;
    return reply;
}

namespace {

// The reply of the type wanted, or the server's refusal as a StatusError.
const Packet& Expect(const Packet& reply, PacketType want, const std::string& what) {
    if (reply.type == PacketType::Status) {
        StatusReply status = ParseStatus(reply);
        // An OK carries no data, so the caller would have nothing to parse.
        if (status.code == Status::Ok) throw MalformedPacket("OK where a result was due");
        throw StatusError(status.code, status.message, what);
    }
    if (reply.type != want)
        throw MalformedPacket("a reply of type " + std::to_string(static_cast<unsigned>(reply.type)));
    return reply;
}

}  // namespace

// For requests answered by a status alone: OK returns, a refusal throws StatusError, and another
// packet type means the stream is not as expected.
void Channel::CallOk(Outgoing&& request, const std::string& what) {
    Packet reply = Call(std::move(request));
    if (reply.type != PacketType::Status)
        throw MalformedPacket("a reply of type " + std::to_string(static_cast<unsigned>(reply.type)));
    StatusReply status = ParseStatus(reply);
    if (status.code != Status::Ok) throw StatusError(status.code, status.message, what);
}

Attrs Channel::CallAttrs(Outgoing&& request, const std::string& what) {
    return ParseAttrs(Expect(Call(std::move(request)), PacketType::Attrs, what));
}

std::string Channel::CallName(Outgoing&& request, const std::string& what) {
    auto names = ParseName(Expect(Call(std::move(request)), PacketType::Name, what));
    // These requests ask about a single path, so an empty list or several names cannot be a proper
    // answer.
    if (names.size() != 1) throw MalformedPacket(std::to_string(names.size()) + " names where one was due");
    return names.front().name;
}

Attrs Channel::Stat(const std::string& path) {
    Outgoing request = Start(PacketType::Stat);
    request.writer.String(path);
    return CallAttrs(std::move(request), "Cannot look at " + path);
}

// Looks at a link itself, where Stat follows it to its target.
Attrs Channel::LStat(const std::string& path) {
    Outgoing request = Start(PacketType::LStat);
    request.writer.String(path);
    return CallAttrs(std::move(request), "Cannot look at " + path);
}

// Sends all requests before waiting for the first reply, so many paths cost about one delay
// instead of one each. Entry i of the result belongs to paths[i]; nullopt means that path does not
// exist.
std::vector<std::optional<Attrs>> Channel::LStatAll(const std::vector<std::string>& paths) {
    CheckUsable();
    std::vector<std::uint32_t> ids;
    for (const auto& path : paths) {
        Outgoing request = Start(PacketType::LStat);
        request.writer.String(path);
        ids.push_back(Queue(std::move(request)));
    }
    std::vector<std::optional<Attrs>> found;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        try {
            found.push_back(ParseAttrs(Expect(Wait(ids[i]), PacketType::Attrs, "Cannot look at " + paths[i])));
        } catch (const StatusError& e) {
            if (e.code() == Status::NoSuchFile) {
                found.push_back(std::nullopt);
                continue;
            }
            // The replies after the failed one are still due. Without this they would stay in
            // arrived_ with nobody to collect them.
            for (std::size_t j = i + 1; j < ids.size(); ++j) Abandon(ids[j]);
            throw;
        } catch (...) {
            for (std::size_t j = i + 1; j < ids.size(); ++j) Abandon(ids[j]);
            throw;
        }
    }
    return found;
}

Attrs Channel::FStat(const std::string& handle) {
    Outgoing request = Start(PacketType::FStat);
    request.writer.String(handle);
    return CallAttrs(std::move(request), "Cannot look at an open file");
}

std::string Channel::Open(const std::string& path, std::uint32_t flags, const Attrs& attrs) {
    Outgoing request = Start(PacketType::Open);
    request.writer.String(path).U32(flags).Attributes(attrs);
    return ParseHandle(Expect(Call(std::move(request)), PacketType::Handle, "Cannot open " + path));
}

void Channel::Close(const std::string& handle) {
    Outgoing request = Start(PacketType::Close);
    request.writer.String(handle);
    CallOk(std::move(request), "Cannot close a file");
}

void Channel::SetStat(const std::string& path, const Attrs& attrs) {
    Outgoing request = Start(PacketType::SetStat);
    request.writer.String(path).Attributes(attrs);
    CallOk(std::move(request), "Cannot change " + path);
}

void Channel::FSetStat(const std::string& handle, const Attrs& attrs) {
    Outgoing request = Start(PacketType::FSetStat);
    request.writer.String(handle).Attributes(attrs);
    CallOk(std::move(request), "Cannot change an open file");
}

void Channel::Remove(const std::string& path) {
    Outgoing request = Start(PacketType::Remove);
    request.writer.String(path);
    CallOk(std::move(request), "Cannot remove " + path);
}

// The protocol's own rename, which servers may refuse when the target exists; PosixRename replaces
// the target.
void Channel::Rename(const std::string& from, const std::string& to) {
    Outgoing request = Start(PacketType::Rename);
    request.writer.String(from).String(to);
    CallOk(std::move(request), "Cannot rename " + from + " to " + to);
}

// An OpenSSH extension, like the other calls with a name containing "@openssh.com". A server
// without it answers with a failure status, thrown as StatusError.
void Channel::PosixRename(const std::string& from, const std::string& to) {
    Outgoing request = StartExtended("posix-rename@openssh.com");
    request.writer.String(from).String(to);
    CallOk(std::move(request), "Cannot rename " + from + " to " + to);
}

void Channel::Hardlink(const std::string& oldPath, const std::string& newPath) {
    Outgoing request = StartExtended("hardlink@openssh.com");
    request.writer.String(oldPath).String(newPath);
    CallOk(std::move(request), "Cannot link " + newPath + " to " + oldPath);
}

void Channel::FSync(const std::string& handle) {
    Outgoing request = StartExtended("fsync@openssh.com");
    request.writer.String(handle);
    CallOk(std::move(request), "Cannot flush a file to disk");
}

void Channel::CopyData(const std::string& readHandle, std::uint64_t readOffset, std::uint64_t length,
                       const std::string& writeHandle, std::uint64_t writeOffset) {
    Outgoing request = StartExtended("copy-data");
    request.writer.String(readHandle).U64(readOffset).U64(length).String(writeHandle).U64(writeOffset);
    CallOk(std::move(request), "Cannot copy within the server");
}

sftp::Limits Channel::Limits() {
    // Asked once and then remembered. A refusal throws before anything is stored, so the next call
    // asks again.
    if (!limits_) {
        Packet reply = Expect(Call(StartExtended("limits@openssh.com")), PacketType::ExtendedReply,
                              "Cannot ask the server's limits");
        limits_ = ParseLimits(reply);
    }
    return *limits_;
}

std::uint64_t Channel::Room(const std::string& path) {
    Outgoing request = StartExtended("statvfs@openssh.com");
    request.writer.String(path);
    return ParseRoom(Expect(Call(std::move(request)), PacketType::ExtendedReply, "Cannot ask the room on the server"));
}

std::string Channel::RealPath(const std::string& path) {
    Outgoing request = Start(PacketType::RealPath);
    request.writer.String(path);
    return CallName(std::move(request), "Cannot resolve " + path);
}

std::string Channel::ReadLink(const std::string& path) {
    Outgoing request = Start(PacketType::ReadLink);
    request.writer.String(path);
    return CallName(std::move(request), "Cannot read the link " + path);
}

// Lists a folder in batches: each READDIR brings some names, until the server answers with end of
// file. The "." and ".." entries are left out.
std::vector<DirEntry> Channel::ReadDir(const std::string& path) {
    Outgoing open = Start(PacketType::OpenDir);
    open.writer.String(path);
    const std::string what = "Cannot list " + path;
    std::string handle = ParseHandle(Expect(Call(std::move(open)), PacketType::Handle, what));
    std::vector<DirEntry> entries;
    try {
        for (;;) {
            Outgoing next = Start(PacketType::ReadDir);
            next.writer.String(handle);
            Packet reply = Call(std::move(next));
            // Checked before Expect, which would throw the normal end of the list as an error.
            if (reply.type == PacketType::Status && ParseStatus(reply).code == Status::Eof) break;
            for (NameEntry& entry : ParseName(Expect(reply, PacketType::Name, what)))
                if (entry.name != "." && entry.name != "..") entries.push_back({std::move(entry.name), entry.attrs});
        }
    } catch (const StatusError&) {
        // The server still answers: give its handle back.
        try {
            // A failure to close is swallowed, so that the caller gets the error that stopped the
            // listing.
            Close(handle);
        } catch (const RemoteError&) {
        }
        throw;
    }
    Close(handle);
    return entries;
}

}  // namespace stampwright::remote::sftp
