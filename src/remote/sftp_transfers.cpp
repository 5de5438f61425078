// Whole-file transfers with many requests in flight, so that a file takes
// about one round trip rather than one per piece.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>

#include "remote/sftp_channel.h"

namespace stampwright::remote::sftp {

namespace {

// What every server takes, where it gives no limits.
constexpr std::size_t kDefaultLength = 32 * 1024;
// Replies must fit kMaxPacketLength with their headers.
constexpr std::size_t kMaxLength = 256 * 1024;
// Bytes in flight at most, whatever the window: enough to fill a fast link,
// little enough to keep in memory: as much as OpenSSH's sftp asks for (64
// reads of 255 KiB). With half as much, a download took 5% longer.
constexpr std::uint64_t kMaxInFlight = 16 * 1024 * 1024;
// A WRITE's bytes besides its data: length, type, id, handle length, offset, data length.
constexpr std::size_t kWriteOverhead = 4 + 1 + 4 + 4 + 8 + 4;

std::size_t Cap(std::uint64_t limit, std::size_t length) {
    return limit > 0 ? static_cast<std::size_t>(std::min<std::uint64_t>(limit, length)) : length;
}

// Fills buffer up to size unless the file ends first.
std::size_t ReadLocal(int fd, char* buffer, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0)
            throw RemoteError(RemoteError::Kind::Failed, std::string("Cannot read the local file: ") + std::strerror(errno));
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

}  // namespace

std::size_t Channel::ReadLength() {
    if (!limits_ && Supports("limits@openssh.com")) Limits();
    if (!limits_ || limits_->maxRead == 0) return kDefaultLength;
    return Cap(limits_->maxRead, kMaxLength);
}

std::size_t Channel::WriteLength(const std::string& handle) {
    if (!limits_ && Supports("limits@openssh.com")) Limits();
    if (!limits_) return kDefaultLength;
    std::size_t length = limits_->maxWrite > 0 ? Cap(limits_->maxWrite, kMaxLength) : kDefaultLength;
    if (limits_->maxPacket > 0) {
        std::uint64_t overhead = kWriteOverhead + handle.size();
        if (limits_->maxPacket <= overhead) return kDefaultLength;
        length = Cap(limits_->maxPacket - overhead, length);
    }
    return length;
}

std::uint64_t Channel::Download(const std::string& handle, const std::function<void(const char*, std::size_t)>& sink,
                                const std::function<void(std::uint64_t)>& progress,
                                std::optional<std::uint64_t> bound) {
    struct Read {
        std::uint32_t id;
        std::uint64_t offset;
        std::uint32_t length;
    };
    const std::size_t chunk = ReadLength();
    const std::size_t window = std::clamp<std::size_t>(kMaxInFlight / chunk, 1, std::max<std::size_t>(options_.window, 1));
    // One byte past the bound is enough to see it passed.
    const std::uint64_t limit = bound && *bound < UINT64_MAX ? *bound + 1 : UINT64_MAX;
    std::deque<Read> inFlight;
    auto ask = [&](std::uint64_t offset, std::uint64_t length) {
        Outgoing request = Start(PacketType::Read);
        request.writer.String(handle).U64(offset).U32(static_cast<std::uint32_t>(length));
        return Read{Queue(std::move(request)), offset, static_cast<std::uint32_t>(length)};
    };
    std::uint64_t next = 0, done = 0;
    try {
        for (;;) {
            while (inFlight.size() < window && next < limit) {
                std::uint64_t length = std::min<std::uint64_t>(chunk, limit - next);
                inFlight.push_back(ask(next, length));
                next += length;
            }
            if (inFlight.empty()) break;
            Read front = inFlight.front();
            inFlight.pop_front();
            Packet reply = Wait(front.id);
            if (reply.type == PacketType::Status) {
                StatusReply status = ParseStatus(reply);
                if (status.code == Status::Eof) break;
                throw StatusError(status.code, status.message, "Cannot read the file");
            }
            if (reply.type != PacketType::Data)
                throw MalformedPacket("a reply of type " + std::to_string(static_cast<unsigned>(reply.type)) +
                                      " to a READ");
            std::string_view data = ParseData(reply);
            // An empty piece would have us ask for the same bytes for ever.
            if (data.empty() || data.size() > front.length)
                throw MalformedPacket(std::to_string(data.size()) + " bytes where up to " +
                                      std::to_string(front.length) + " were asked for");
            if (bound && done + data.size() > *bound)
                throw RemoteError(RemoteError::Kind::Failed,
                                  "The file is bigger than " + std::to_string(*bound) + " bytes.");
            sink(data.data(), data.size());
            done += data.size();
            if (progress) progress(done);
            // A short piece that is not the end: ask again for the rest, which
            // comes before everything in flight.
            if (data.size() < front.length) inFlight.push_front(ask(front.offset + data.size(), front.length - data.size()));
        }
    } catch (...) {
        for (const Read& read : inFlight) Abandon(read.id);
        throw;
    }
    for (const Read& read : inFlight) Abandon(read.id);
    return done;
}

std::uint64_t Channel::Upload(const std::string& handle, int localFd, const std::function<void(std::uint64_t)>& progress) {
    struct Write {
        std::uint32_t id;
        std::uint64_t end;  // file offset just past its data
    };
    const std::size_t chunk = WriteLength(handle);
    const std::size_t window = std::clamp<std::size_t>(kMaxInFlight / chunk, 1, std::max<std::size_t>(options_.window, 1));
    std::deque<Write> inFlight;
    std::string buffer(chunk, '\0');
    std::uint64_t offset = 0, confirmed = 0;
    std::optional<std::uint64_t> firstEnd;  // where the first WRITE ends in the stream
    bool localEnd = false;
    try {
        for (;;) {
            while (!localEnd && inFlight.size() < window) {
                std::size_t n = ReadLocal(localFd, buffer.data(), chunk);
                if (n < chunk) localEnd = true;
                if (n == 0) break;
                Outgoing request = Start(PacketType::Write);
                request.writer.String(handle).U64(offset).String(std::string_view(buffer.data(), n));
                std::uint32_t id = Queue(std::move(request));
                if (!firstEnd) firstEnd = bytesQueued_;
                offset += n;
                inFlight.push_back({id, offset});
            }
            if (inFlight.empty()) break;
            Write front = inFlight.front();
            inFlight.pop_front();
            Packet reply = Wait(front.id);
            if (reply.type != PacketType::Status)
                throw MalformedPacket("a reply of type " + std::to_string(static_cast<unsigned>(reply.type)) +
                                      " to a WRITE");
            StatusReply status = ParseStatus(reply);
            if (status.code != Status::Ok) throw StatusError(status.code, status.message, "Cannot write the file");
            confirmed = front.end;
            if (progress) progress(confirmed);
        }
    } catch (const ConnectionLost&) {
        for (const Write& write : inFlight) Abandon(write.id);
        throw ConnectionLost(firstEnd && bytesSent_ >= *firstEnd);
    } catch (...) {
        for (const Write& write : inFlight) Abandon(write.id);
        throw;
    }
    return confirmed;
}

}  // namespace stampwright::remote::sftp
