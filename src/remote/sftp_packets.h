#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "remote/remote_file.h"

// SFTP version 3 packets as bytes on the wire, both ways. Nothing here reads
// or writes a descriptor.
namespace stampwright::remote::sftp {

enum class PacketType : std::uint8_t {
    Init = 1,
    Version = 2,
    Open = 3,
    Close = 4,
    Read = 5,
    Write = 6,
    LStat = 7,
    FStat = 8,
    SetStat = 9,
    FSetStat = 10,
    OpenDir = 11,
    ReadDir = 12,
    Remove = 13,
    MkDir = 14,
    RmDir = 15,
    RealPath = 16,
    Stat = 17,
    Rename = 18,
    ReadLink = 19,
    Symlink = 20,
    Status = 101,
    Handle = 102,
    Data = 103,
    Name = 104,
    Attrs = 105,
    Extended = 200,
    ExtendedReply = 201,
};

enum class Status : std::uint32_t {
    Ok = 0,
    Eof = 1,
    NoSuchFile = 2,
    PermissionDenied = 3,
    Failure = 4,
    BadMessage = 5,
    NoConnection = 6,
    ConnectionLost = 7,
    OpUnsupported = 8,
};
// A short English name for a status code, for when the server gives no text.
std::string StatusName(Status code);

namespace OpenFlag {
inline constexpr std::uint32_t Read = 0x01;
inline constexpr std::uint32_t Write = 0x02;
inline constexpr std::uint32_t Append = 0x04;
inline constexpr std::uint32_t Creat = 0x08;
inline constexpr std::uint32_t Trunc = 0x10;
inline constexpr std::uint32_t Excl = 0x20;
}  // namespace OpenFlag

namespace AttrFlag {
inline constexpr std::uint32_t Size = 0x01;
inline constexpr std::uint32_t UidGid = 0x02;
inline constexpr std::uint32_t Permissions = 0x04;
inline constexpr std::uint32_t AcModTime = 0x08;
inline constexpr std::uint32_t Extended = 0x80000000;
}  // namespace AttrFlag

// A file's attributes; a member is set when the server gave it, or when it
// is to be changed. uid and gid go together, as do atime and mtime.
struct Attrs {
    std::optional<std::uint64_t> size;
    std::optional<std::uint32_t> uid, gid;
    std::optional<std::uint32_t> permissions;  // st_mode: the file type bits too
    std::optional<std::uint32_t> atime, mtime;  // seconds since 1970
    bool operator==(const Attrs&) const = default;
};

// Longest packet taken from a server, its length field included: room for
// a 256 KiB read with its headers.
inline constexpr std::size_t kMaxPacketLength = 256 * 1024 + 1024;

// The server broke the protocol: the stream cannot be trusted any further.
class MalformedPacket : public RemoteError {
public:
    explicit MalformedPacket(const std::string& what)
        : RemoteError(Kind::Failed, "The server sent a malformed reply: " + what) {}
};

// Builds one packet: the length is filled in by Finish.
class Writer {
public:
    // VERSION and INIT carry no request id: the caller adds the version.
    explicit Writer(PacketType type);
    Writer(PacketType type, std::uint32_t id);
    Writer& U32(std::uint32_t value);
    Writer& U64(std::uint64_t value);
    Writer& String(std::string_view value);
    // Throws std::invalid_argument for a uid without gid or atime without mtime.
    Writer& Attributes(const Attrs& attrs);
    std::string Finish();  // leaves the writer empty

private:
    std::string bytes_;
};

// Reads the fields of one packet's body, refusing any that runs past its end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    std::uint32_t U32();
    std::uint64_t U64();
    std::string_view String();  // points into the packet
    Attrs Attributes();
    bool AtEnd() const { return rest_.empty(); }
    // Refuses bytes left over after the last field.
    void End() const;

private:
    std::string_view Take(std::size_t count);
    std::string_view rest_;
};

// One packet from the server. id is the request id the reply answers; for
// VERSION it is the version. body is what follows the id.
struct Packet {
    PacketType type{};
    std::uint32_t id = 0;
    std::string body;
};

struct StatusReply {
    Status code = Status::Ok;
    std::string message;
};
struct NameEntry {
    std::string name, longname;
    Attrs attrs;
};
struct VersionReply {
    std::uint32_t version = 0;
    std::map<std::string, std::string> extensions;  // name → data
};
struct Limits {
    std::uint64_t maxPacket = 0, maxRead = 0, maxWrite = 0, maxOpenHandles = 0;  // 0: no limit given
};

// Each takes a packet of its type and throws MalformedPacket for a body that
// does not hold exactly that type's fields.
StatusReply ParseStatus(const Packet& packet);
std::string ParseHandle(const Packet& packet);
std::string_view ParseData(const Packet& packet);  // points into packet.body
std::vector<NameEntry> ParseName(const Packet& packet);
Attrs ParseAttrs(const Packet& packet);
VersionReply ParseVersion(const Packet& packet);
Limits ParseLimits(const Packet& packet);  // the EXTENDED_REPLY to limits@openssh.com
// The room left on a server's file system (statvfs@openssh.com), in bytes.
std::uint64_t ParseRoom(const Packet& packet);

// Cuts the server's byte stream into packets, as it arrives in any pieces.
// Next throws MalformedPacket for a length out of bounds, a type a server
// does not send, or a body whose fields do not fit it; after that the
// decoder is of no further use.
class Decoder {
public:
    void Feed(const char* data, std::size_t size);
    std::optional<Packet> Next();
    std::size_t Buffered() const { return buffer_.size() - start_; }

private:
    std::string buffer_;
    std::size_t start_ = 0;
};

}  // namespace stampwright::remote::sftp
