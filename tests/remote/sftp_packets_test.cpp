/*
 * Checks the packet code from both directions. Writer builds well-formed packets that are cut into
 * pieces, pushed through Decoder and taken apart by the Parse functions, while U32, Str and Pkt
 * spell out raw bytes by hand so that lengths and counts can be made to lie. Decoder is used in
 * one order: Feed adds bytes, then Next is called until it returns nothing or throws.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "remote/sftp_packets.h"

namespace stampwright::remote::sftp {
namespace {

using namespace std::string_literals;

// The highest byte goes first, and each cast keeps only the low eight bits: 300 becomes 0, 0, 1,
// 44.
std::string U32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}
std::string Str(const std::string& text) { return U32(static_cast<std::uint32_t>(text.size())) + text; }
// The length counts the type byte but not its own four bytes, so two bytes of rest give length 3.
std::string Pkt(unsigned type, const std::string& rest) {
    return U32(static_cast<std::uint32_t>(rest.size() + 1)) + static_cast<char>(type) + rest;
}

TEST(SftpDecoder, JoinsPacketsFromAnyPieces) {
    std::string stream = Writer(PacketType::Status, 7).U32(2).String("No such file").String("").Finish() +
                         Writer(PacketType::Data, 8).String("abc\0def"s).Finish() +
                         Writer(PacketType::Version).U32(3).String("fsync@openssh.com").String("1").Finish();
    // Pieces of one byte split even the length field; the whole stream at once puts three packets
    // into a single Feed, which is why Next is drained in a loop.
    for (std::size_t piece : {std::size_t{1}, std::size_t{5}, stream.size()}) {
        Decoder decoder;
        std::vector<Packet> packets;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            decoder.Feed(stream.data() + at, std::min(piece, stream.size() - at));
            while (auto packet = decoder.Next()) packets.push_back(std::move(*packet));
        }
        ASSERT_EQ(packets.size(), 3u) << piece;
        EXPECT_EQ(packets[0].id, 7u);
        EXPECT_EQ(ParseStatus(packets[0]).code, Status::NoSuchFile);
        EXPECT_EQ(ParseStatus(packets[0]).message, "No such file");
        EXPECT_EQ(packets[1].id, 8u);
        EXPECT_EQ(ParseData(packets[1]), "abc\0def"s);
        VersionReply version = ParseVersion(packets[2]);
        EXPECT_EQ(version.version, 3u);
        EXPECT_EQ(version.extensions, (std::map<std::string, std::string>{{"fsync@openssh.com", "1"}}));
        EXPECT_EQ(decoder.Buffered(), 0u);
    }
}

TEST(SftpDecoder, RefusesMalformedPackets) {
    struct Case {
        const char* what;
        // The first row is only five bytes long, so its refusal cannot wait for a body. Its length
        // plus the four length bytes is kMaxPacketLength + 1.
        std::string bytes;
    } cases[] = {
        {"length over the maximum, refused from its header", U32(kMaxPacketLength - 3) + "\x65"},
        {"length 0", U32(0)},
        {"too short for a request id", Pkt(101, "\0\0"s)},
        {"a type only clients send", Pkt(17, U32(1) + Str("x"))},
        {"status code cut short", Pkt(101, U32(1) + "\0\0"s)},
        {"status message longer than the packet", Pkt(101, U32(1) + U32(2) + U32(50) + "short")},
        {"handle length of 4 GiB", Pkt(102, U32(1) + U32(0xffffffff))},
        {"handle over 256 bytes", Pkt(102, U32(1) + Str(std::string(300, 'h')))},
        {"bytes after the handle", Pkt(102, U32(1) + Str("h") + "x")},
        {"data longer than the packet", Pkt(103, U32(1) + U32(10) + "12345")},
        {"fewer names than counted", Pkt(104, U32(1) + U32(2) + Str("a") + Str("-rw a") + U32(0))},
        {"attributes with an unknown flag", Pkt(105, U32(1) + U32(0x10))},
        {"attribute size cut short", Pkt(105, U32(1) + U32(1) + "\0\0\0"s)},
        {"extended attribute count without pairs", Pkt(105, U32(1) + U32(0x80000000) + U32(0xffffffff))},
        {"extension name without data", Pkt(2, U32(3) + Str("posix-rename@openssh.com"))},
    };
    for (const Case& c : cases) {
        Decoder decoder;
        decoder.Feed(c.bytes.data(), c.bytes.size());
        // Next itself has to throw, before a Parse function sees the packet. If it merely waited
        // for more bytes, it would return nothing and the loop would end without the exception.
        EXPECT_THROW(while (decoder.Next()) {}, MalformedPacket) << c.what;
    }
}

// The protocol has one flag for uid with gid and one for atime with mtime, so half a pair cannot
// be sent.
TEST(SftpWriter, RefusesHalfPairsOfAttributes) {
    Attrs uidOnly, mtimeOnly;
    uidOnly.uid = 1;
    mtimeOnly.mtime = 1;
    for (const Attrs& attrs : {uidOnly, mtimeOnly})
        EXPECT_THROW(Writer(PacketType::SetStat, 1).Attributes(attrs), std::invalid_argument);
}

}  // namespace
}  // namespace stampwright::remote::sftp
