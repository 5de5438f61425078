/*
 * Turns SFTP requests into bytes and the server's bytes back into replies. Writer appends fields
 * behind a blank length that Finish fills in. In the other direction Decoder collects bytes
 * through Feed, and Next cuts off one whole packet and runs the parser for its type, so a bad body
 * is refused there; extended replies are the exception. The parsed values are dropped at that
 * point, and whoever needs them calls the same parser again. The parsers share Reader, a cursor
 * whose reads go through Take, where running past the end is caught.
 */
#include "remote/sftp_packets.h"

#include <stdexcept>

namespace stampwright::remote::sftp {

namespace {

constexpr std::uint32_t kKnownAttrFlags =
    AttrFlag::Size | AttrFlag::UidGid | AttrFlag::Permissions | AttrFlag::AcModTime | AttrFlag::Extended;
// The protocol's own bound on a handle's length.
constexpr std::size_t kMaxHandle = 256;

// Goes through unsigned char because plain char may be signed, and a byte such as 0xFF would then
// spread ones over the higher bits. The bytes 00 00 01 02 give 258.
std::uint32_t Be32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

// A wrong type here is the caller's mistake and not the server's, hence logic_error instead of
// MalformedPacket.
void Expect(const Packet& packet, PacketType type) {
    if (packet.type != type) throw std::logic_error("parsing an SFTP packet as the wrong type");
}

}  // namespace

std::string StatusName(Status code) {
    switch (code) {
        case Status::Ok: return "Success";
        case Status::Eof: return "End of file";
        case Status::NoSuchFile: return "No such file";
        case Status::PermissionDenied: return "Permission denied";
        case Status::Failure: return "Failure";
        case Status::BadMessage: return "Bad message";
        case Status::NoConnection: return "No connection";
        case Status::ConnectionLost: return "Connection lost";
        case Status::OpUnsupported: return "Operation unsupported";
    }
    // ParseStatus casts whatever number the server sent, so values without an enumerator get here:
    // 42 gives "Error 42".
    return "Error " + std::to_string(static_cast<std::uint32_t>(code));
}

Writer::Writer(PacketType type) {
    bytes_.assign(4, '\0');
    bytes_.push_back(static_cast<char>(type));
}

Writer::Writer(PacketType type, std::uint32_t id) : Writer(type) { U32(id); }

Writer& Writer::U32(std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<char>(value >> shift));
    return *this;
}

Writer& Writer::U64(std::uint64_t value) {
    U32(static_cast<std::uint32_t>(value >> 32));
    return U32(static_cast<std::uint32_t>(value));
}

Writer& Writer::String(std::string_view value) {
    if (value.size() > UINT32_MAX) throw std::invalid_argument("string too long for an SFTP packet");
    U32(static_cast<std::uint32_t>(value.size()));
    bytes_.append(value);
    return *this;
}

Writer& Writer::Attributes(const Attrs& attrs) {
    // One flag covers both values of a pair, so a lone one has no encoding. This is checked before
    // anything is appended, so a throw leaves the packet as it was.
    if (attrs.uid.has_value() != attrs.gid.has_value())
        throw std::invalid_argument("SFTP sets a file's uid and gid together");
    if (attrs.atime.has_value() != attrs.mtime.has_value())
        throw std::invalid_argument("SFTP sets a file's atime and mtime together");
    std::uint32_t flags = 0;
    if (attrs.size) flags |= AttrFlag::Size;
    if (attrs.uid) flags |= AttrFlag::UidGid;
    if (attrs.permissions) flags |= AttrFlag::Permissions;
    if (attrs.mtime) flags |= AttrFlag::AcModTime;
    U32(flags);
    // The fields carry no tags: the receiver tells them apart by the flags and this order alone,
    // the same order as in Reader::Attributes.
    if (attrs.size) U64(*attrs.size);
    if (attrs.uid) U32(*attrs.uid).U32(*attrs.gid);
    if (attrs.permissions) U32(*attrs.permissions);
    if (attrs.mtime) U32(*attrs.atime).U32(*attrs.mtime);
    return *this;
}

std::string Writer::Finish() {
    // The length does not count its own four bytes: INIT with one U32 is 9 bytes in all and gets
    // 00 00 00 05.
    std::size_t length = bytes_.size() - 4;
    if (length > UINT32_MAX) throw std::invalid_argument("SFTP packet too long");
    for (int i = 0; i < 4; ++i) bytes_[i] = static_cast<char>(length >> (24 - 8 * i));
    return std::move(bytes_);
}

std::string_view Reader::Take(std::size_t count) {
    // Compared before cutting, because substr would quietly return a shorter piece.
    if (count > rest_.size())
        throw MalformedPacket("a field needs " + std::to_string(count) + " bytes where the packet has " +
                              std::to_string(rest_.size()) + " left");
    std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::uint32_t Reader::U32() { return Be32(Take(4).data()); }

std::uint64_t Reader::U64() {
    // Read in a statement of its own: the operands of | have no fixed order of evaluation, so the
    // two halves could be swapped.
    std::uint64_t high = U32();
    return high << 32 | U32();
}

std::string_view Reader::String() { return Take(U32()); }

Attrs Reader::Attributes() {
    Attrs attrs;
    std::uint32_t flags = U32();
    // Unknown flags would bring fields of unknown size.
    if (flags & ~kKnownAttrFlags) throw MalformedPacket("attributes with unknown flags");
    if (flags & AttrFlag::Size) attrs.size = U64();
    if (flags & AttrFlag::UidGid) attrs.uid = U32(), attrs.gid = U32();
    if (flags & AttrFlag::Permissions) attrs.permissions = U32();
    if (flags & AttrFlag::AcModTime) attrs.atime = U32(), attrs.mtime = U32();
    if (flags & AttrFlag::Extended) {
        // Each pair is read before the next is asked for: a huge count runs
        // out of bytes rather than memory.
        for (std::uint32_t count = U32(); count > 0; --count) String(), String();
    }
    return attrs;
}

void Reader::End() const {
    if (!rest_.empty()) throw MalformedPacket(std::to_string(rest_.size()) + " bytes after the last field");
}

StatusReply ParseStatus(const Packet& packet) {
    Expect(packet, PacketType::Status);
    Reader reader(packet.body);
    StatusReply reply;
    reply.code = static_cast<Status>(reader.U32());
    // Some servers end the packet after the code; then both strings are missing.
    if (!reader.AtEnd()) {
        reply.message = reader.String();
        reader.String();  // language tag
    }
    reader.End();
    return reply;
}

std::string ParseHandle(const Packet& packet) {
    Expect(packet, PacketType::Handle);
    Reader reader(packet.body);
    std::string handle(reader.String());
    reader.End();
    if (handle.size() > kMaxHandle) throw MalformedPacket("a handle of " + std::to_string(handle.size()) + " bytes");
    return handle;
}

std::string_view ParseData(const Packet& packet) {
    Expect(packet, PacketType::Data);
    Reader reader(packet.body);
    std::string_view data = reader.String();
    reader.End();
    return data;
}

std::vector<NameEntry> ParseName(const Packet& packet) {
    Expect(packet, PacketType::Name);
    Reader reader(packet.body);
    std::vector<NameEntry> entries;
    // The count is the server's word and is not used to reserve memory. An entry takes at least 12
    // bytes, two lengths and the flags, so a false count soon fails in Take.
    for (std::uint32_t count = reader.U32(); count > 0; --count) {
        NameEntry entry;
        entry.name = reader.String();
        entry.longname = reader.String();
        entry.attrs = reader.Attributes();
        entries.push_back(std::move(entry));
    }
    reader.End();
    return entries;
}

Attrs ParseAttrs(const Packet& packet) {
    Expect(packet, PacketType::Attrs);
    Reader reader(packet.body);
    Attrs attrs = reader.Attributes();
    reader.End();
    return attrs;
}

VersionReply ParseVersion(const Packet& packet) {
    Expect(packet, PacketType::Version);
    VersionReply reply;
    // Decoder stores the number after the type byte in id, and for this packet it is the version.
    reply.version = packet.id;
    Reader reader(packet.body);
    while (!reader.AtEnd()) {
        // The name is taken first, in its own statement: an assignment evaluates its right side
        // first, which would read the name as the data. A name sent twice keeps its later data.
        std::string name(reader.String());
        reply.extensions[name] = reader.String();
    }
    return reply;
}

Limits ParseLimits(const Packet& packet) {
    Expect(packet, PacketType::ExtendedReply);
    Reader reader(packet.body);
    Limits limits;
    limits.maxPacket = reader.U64();
    limits.maxRead = reader.U64();
    limits.maxWrite = reader.U64();
    limits.maxOpenHandles = reader.U64();
    reader.End();
    return limits;
}

// Next does not check this body, so a short or long one throws here. It holds eleven 64-bit
// numbers, of which the second and the fifth are used: fragments of 4096 bytes with 1000 available
// give 4096000.
std::uint64_t ParseRoom(const Packet& packet) {
    Expect(packet, PacketType::ExtendedReply);
    Reader reader(packet.body);
    reader.U64();  // f_bsize
    const std::uint64_t fragment = reader.U64();
    reader.U64(), reader.U64();  // f_blocks, f_bfree
    const std::uint64_t available = reader.U64();
    for (int i = 0; i < 6; ++i) reader.U64();  // f_files, f_ffree, f_favail, f_fsid, f_flag, f_namemax
    reader.End();
    return fragment * available;
}

void Decoder::Feed(const char* data, std::size_t size) {
    // Drop what was taken once it outweighs what is left, so the buffer
    // stays near one packet's size without moving bytes on every packet.
    if (start_ > 0 && start_ >= buffer_.size() - start_) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    buffer_.append(data, size);
}

std::optional<Packet> Decoder::Next() {
    // Here and below, nullopt means more bytes are needed; nothing is consumed, so the next call
    // starts from the same length field.
    if (Buffered() < 4) return std::nullopt;
    const char* head = buffer_.data() + start_;
    std::uint32_t length = Be32(head);
    // A type and a uint32 (request id, or the version) begin every reply.
    if (length < 5) throw MalformedPacket("a packet of " + std::to_string(length) + " bytes");
    // Checked before waiting for the rest, or a false length could make the buffer grow towards 4
    // GiB.
    if (length > kMaxPacketLength - 4)
        throw MalformedPacket("a packet of " + std::to_string(length) + " bytes, more than " +
                              std::to_string(kMaxPacketLength - 4));
    if (Buffered() < 4 + std::size_t{length}) return std::nullopt;
    Packet packet;
    packet.type = static_cast<PacketType>(static_cast<unsigned char>(head[4]));
    packet.id = Be32(head + 5);
    packet.body.assign(head + 9, length - 5);
    // For a length of 9 the body has 4 bytes and start_ moves on by 13. The body is a copy, so a
    // later Feed may move the buffer.
    start_ += 4 + std::size_t{length};
    switch (packet.type) {
        case PacketType::Version: ParseVersion(packet); break;
        case PacketType::Status: ParseStatus(packet); break;
        case PacketType::Handle: ParseHandle(packet); break;
        case PacketType::Data: ParseData(packet); break;
        case PacketType::Name: ParseName(packet); break;
        case PacketType::Attrs: ParseAttrs(packet); break;
        case PacketType::ExtendedReply: break;  // its layout depends on the request
        default:
            throw MalformedPacket("a packet of type " + std::to_string(static_cast<unsigned>(packet.type)));
    }
    return packet;
}

}  // namespace stampwright::remote::sftp
