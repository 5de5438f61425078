#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "remote/remote_file.h"
#include "remote/sftp_packets.h"

namespace stampwright::remote::sftp {

// The server refused a request.
class StatusError : public RemoteError {
public:
    // what: the request, as in "Cannot open /srv/news.txt".
    StatusError(Status code, const std::string& serverMessage, const std::string& what);
    Status code() const { return code_; }
    const std::string& serverMessage() const { return serverMessage_; }

private:
    Status code_;
    std::string serverMessage_;
};

// The descriptors reached their end (or EPIPE): the server is gone.
class ConnectionLost : public RemoteError {
public:
    explicit ConnectionLost(bool sent);
    // The request waited for had been written out whole, so the server may
    // have carried it out; false: it surely did not. For Upload: some WRITE
    // had been, so the file may have changed.
    bool sent() const { return sent_; }

private:
    bool sent_;
};

struct DirEntry {
    std::string name;
    Attrs attrs;
};

// SFTP version 3 over two non-blocking descriptors: requests are written to
// one and replies read from the other (an ssh child's stdin and stdout).
// Every call waits for its reply in one poll() loop that also writes what is
// still queued, reads whatever arrives, calls the tick and the watch, and
// gives up after the reply timeout. Calls throw RemoteError; an exception
// from the tick or the watch ends the wait and comes out of the call. After
// a ConnectionLost or a MalformedPacket the channel refuses every request.
// Not thread-safe: one thread at a time.
class Channel {
public:
    struct Watch {
        int fd = -1;
        std::function<void()> ready;  // called when fd is readable or hung up
    };
    struct Options {
        std::function<void()> tick;  // about every 50 ms, and whenever something arrived
        std::optional<Watch> watch;
        std::chrono::milliseconds replyTimeout{30000};  // with nothing at all arriving
        std::size_t window = 64;  // READ or WRITE requests in flight in a transfer
        bool closeDescriptors = false;  // the channel owns the descriptors
    };

    Channel(int toServer, int fromServer);
    Channel(int toServer, int fromServer, Options options);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void SetTick(std::function<void()> tick) { options_.tick = std::move(tick); }
    void SetWatch(std::optional<Watch> watch) { options_.watch = std::move(watch); }
    void SetReplyTimeout(std::chrono::milliseconds timeout) { options_.replyTimeout = timeout; }

    // Sends INIT for version 3; refuses a server that answers another version.
    VersionReply Init();
    bool Supports(const std::string& extension) const { return extensions_.count(extension) > 0; }
    const std::map<std::string, std::string>& Extensions() const { return extensions_; }

    Attrs Stat(const std::string& path);
    Attrs LStat(const std::string& path);
    Attrs FStat(const std::string& handle);
    // LSTAT of every path, all asked at once: one wait for all the answers.
    // A path that is not there is nullopt.
    std::vector<std::optional<Attrs>> LStatAll(const std::vector<std::string>& paths);
    // flags: OpenFlag bits; attrs: for a file that is made (permissions).
    std::string Open(const std::string& path, std::uint32_t flags, const Attrs& attrs = {});
    void Close(const std::string& handle);
    void SetStat(const std::string& path, const Attrs& attrs);
    void FSetStat(const std::string& handle, const Attrs& attrs);
    void Remove(const std::string& path);
    // Plain RENAME: refused by most servers when to exists.
    void Rename(const std::string& from, const std::string& to);
    // posix-rename@openssh.com: replaces to in one step.
    void PosixRename(const std::string& from, const std::string& to);
    // hardlink@openssh.com: refused when newPath exists.
    void Hardlink(const std::string& oldPath, const std::string& newPath);
    // fsync@openssh.com
    void FSync(const std::string& handle);
    // copy-data: length 0 copies to the read handle's end of file.
    void CopyData(const std::string& readHandle, std::uint64_t readOffset, std::uint64_t length,
                  const std::string& writeHandle, std::uint64_t writeOffset);
    // limits@openssh.com, asked once and kept.
    sftp::Limits Limits();
    // statvfs@openssh.com: the bytes a user may still write where path is.
    std::uint64_t Room(const std::string& path);
    std::string RealPath(const std::string& path);
    std::string ReadLink(const std::string& path);
    // The whole folder, without "." and "..".
    std::vector<DirEntry> ReadDir(const std::string& path);

    // The whole file behind handle from offset 0, in order, to sink, with many
    // READs in flight; stops at EOF. Throws RemoteError when more than bound
    // bytes come. progress gets the bytes delivered so far. Returns the size.
    std::uint64_t Download(const std::string& handle, const std::function<void(const char*, std::size_t)>& sink,
                           const std::function<void(std::uint64_t done)>& progress = {},
                           std::optional<std::uint64_t> bound = std::nullopt);
    // localFd (blocking) to its end, written from offset 0 with many WRITEs in
    // flight, every reply checked. progress gets the bytes the server has
    // confirmed. Returns the bytes written.
    std::uint64_t Upload(const std::string& handle, int localFd,
                         const std::function<void(std::uint64_t done)>& progress = {});

    // Waits for a reply that had not arrived while no other request of ours
    // was awaiting one: full round trips that nothing overlapped.
    std::uint64_t RoundTrips() const { return roundTrips_; }
    std::uint64_t BytesSent() const { return bytesSent_; }
    std::uint64_t BytesReceived() const { return bytesReceived_; }
    bool Lost() const { return lost_; }

private:
    using Clock = std::chrono::steady_clock;
    struct Outgoing {
        std::uint32_t id;
        Writer writer;
    };
    struct Pending {
        std::uint64_t end;  // the stream offset just past its last byte
        bool abandoned = false;
    };

    Outgoing Start(PacketType type);
    Outgoing StartExtended(const char* name);
    std::uint32_t Queue(Outgoing&& request);
    std::uint64_t QueueBytes(std::string bytes);
    Packet Call(Outgoing&& request) { return Wait(Queue(std::move(request))); }
    Packet Wait(std::uint32_t id);
    // Drops the reply to id, now or when it comes.
    void Abandon(std::uint32_t id);
    void WaitUntil(const std::function<bool()>& arrived);
    void Pump(Clock::time_point deadline);
    void Flush();
    bool ReadAvailable();
    void Dispatch(Packet packet);
    void CheckUsable() const;
    void CallOk(Outgoing&& request, const std::string& what);
    Attrs CallAttrs(Outgoing&& request, const std::string& what);
    std::string CallName(Outgoing&& request, const std::string& what);
    std::size_t ReadLength();
    std::size_t WriteLength(const std::string& handle);

    int toServer_, fromServer_;
    Options options_;
    std::string out_;  // queued bytes from outStart_ on
    std::size_t outStart_ = 0;
    std::uint64_t bytesQueued_ = 0, bytesSent_ = 0, bytesReceived_ = 0, roundTrips_ = 0;
    Decoder decoder_;
    std::uint32_t nextId_ = 1;
    std::unordered_map<std::uint32_t, Pending> pending_;
    std::size_t abandonedInFlight_ = 0;
    std::unordered_map<std::uint32_t, Packet> arrived_;
    bool initQueued_ = false;
    std::optional<Packet> version_;
    std::map<std::string, std::string> extensions_;
    std::optional<sftp::Limits> limits_;
    bool lost_ = false;
    std::optional<std::string> broken_;  // what made the stream unreadable
    Clock::time_point lastArrival_{}, lastTick_{};
};

}  // namespace stampwright::remote::sftp
