/*
 * Runs a Channel download against a small server thread over a socket pair. The server cuts its
 * answers short and reverses requests that have piled up, so the channel has to ask again for
 * missing parts and put early data in its place. The content follows from the offset alone, which
 * lets the test check each byte delivered.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "remote/sftp_channel.h"
#include "remote/sftp_packets.h"

namespace stampwright::remote::sftp {
namespace {

// A server of our own on one socket: answers each batch of READs it finds
// waiting in reverse order, with at most 1000 bytes each, from a file of
// size bytes whose byte i is i % 251.
void ServeShortReadsBackwards(int fd, std::uint64_t size) {
    auto readAll = [fd](char* data, std::size_t n) {
        for (std::size_t done = 0; done < n;) {
            ssize_t got = ::read(fd, data + done, n - done);
            if (got <= 0) return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    };
    std::vector<std::string> batch;
    for (;;) {
        char head[4];
        if (!readAll(head, 4)) return;
        std::string body(Reader({head, 4}).U32(), '\0');
        if (!readAll(body.data(), body.size())) return;
        batch.push_back(body);
        pollfd more{fd, POLLIN, 0};
        // The zero timeout only looks whether more input is waiting: if so, collecting goes on,
        // otherwise the batch is answered.
        if (::poll(&more, 1, 0) > 0) continue;
        std::string out;
        for (auto request = batch.rbegin(); request != batch.rend(); ++request) {
            Reader reader(std::string_view(*request).substr(1));
            if ((*request)[0] == static_cast<char>(PacketType::Init)) {
                out += Writer(PacketType::Version).U32(3).Finish();
                continue;
            }
            std::uint32_t id = reader.U32();
            reader.String();
            std::uint64_t offset = reader.U64();
            // Taking min(offset, size) keeps the unsigned difference from wrapping: with size
            // 300000, offset 299500 leaves 500 bytes and offset 300500 leaves 0, which is answered
            // with a status instead of data.
            std::uint64_t length = std::min<std::uint64_t>({reader.U32(), 1000, size - std::min(offset, size)});
            std::string data;
            for (std::uint64_t i = offset; i < offset + length; ++i) data += static_cast<char>(i % 251);
            if (data.empty()) out += Writer(PacketType::Status, id).U32(1).String("").String("").Finish();
            else out += Writer(PacketType::Data, id).String(data).Finish();
        }
        batch.clear();
        if (::write(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size())) return;
    }
}

TEST(SftpChannel, DownloadPutsShortPiecesAnsweredOutOfOrderInFileOrder) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
    const std::uint64_t size = 300000;
    std::thread server(ServeShortReadsBackwards, fds[1], size);
    ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
    {
        Channel::Options options;
        // The channel closes fds[0] when its block ends. The server's read then returns 0 and its
        // loop ends; otherwise the join below would wait forever.
        options.closeDescriptors = true;
        Channel channel(fds[0], fds[0], options);
        channel.Init();
        std::string got;
        EXPECT_EQ(channel.Download("h", [&](const char* data, std::size_t n) { got.append(data, n); }), size);
        ASSERT_EQ(got.size(), size);
        std::size_t wrong = 0;
        // 1000 is no multiple of 251, so swapped neighbouring pieces show up: the first starts
        // with 0, the second with 247.
        for (std::size_t i = 0; i < size; ++i) wrong += got[i] != static_cast<char>(i % 251);
        EXPECT_EQ(wrong, 0u);
    }
    server.join();
    ::close(fds[1]);
}

}  // namespace
}  // namespace stampwright::remote::sftp
