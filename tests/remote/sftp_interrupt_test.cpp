/*
 * Interrupts a 64 MB transfer half way, by killing the server's sessions or by raising a stop
 * flag, and checks what is left on disk. The fixture's work object carries the progress callback
 * and the stop flag into the client, and AtHalf turns progress reports into a single trigger. An
 * interrupted save must leave the old text and no extra names; an interrupted read must leave no
 * local file.
 */
#include <gtest/gtest.h>

#include "sftp_support.h"

namespace stampwright::testing {
namespace {

namespace fs = std::filesystem;
using remote::PutRequest;
using remote::RemoteError;

// A big save or read cut short: by the network or by the user.
class SftpInterrupt : public ::testing::Test {
protected:
    void SetUp() override {
        server.TrustHostKey();
        WriteFile(server.files() / "news.txt", "old text\n");
        // 67108864 bytes, with a newline at every 97th position so that the content is made of
        // short lines.
        std::string big(64 << 20, 'x');
        for (std::size_t i = 0; i < big.size(); i += 97) big[i] = '\n';
        WriteFile(local / "big", big);
    }
    // Calls then() once when a transfer passes half way.
    void AtHalf(std::function<void()> then) {
        // done lives inside the callback, hence mutable, and lets then run once. A total of 0
        // never triggers it; for 67108864 bytes the first report above 33554432 does.
        work.progress = [this, then, done = false](std::uint64_t moved, std::uint64_t total) mutable {
            if (!done && total && moved > total / 2) {
                done = true;
                then();
            }
        };
    }
    // Puts 64 MB, calling then() when half of it has gone.
    RemoteError::Kind PutBig(std::function<void()> then) {
        try {
            // Must come before AtHalf: this small read reports to the same work object and could
            // use up the trigger before the save starts. Its result is also what Put takes as the
            // state last read.
            auto read = client->Fetch(AddressFor(server, "news.txt"), local / "read", work);
            AtHalf(std::move(then));
            work.stop = &stop;
            client->Put(AddressFor(server, "news.txt"), PutRequest{local / "big", local / "read", read, true}, work);
        } catch (const RemoteError& error) {
            return error.kind();
        }
        ADD_FAILURE() << "no error";
        return RemoteError::Kind::Failed;
    }

    SshdServer server;
    LocalFolder local;
    std::atomic<bool> stop{false};
    ScriptedQuestions questions;
    remote::Work work{nullptr, nullptr, &questions};
    std::unique_ptr<remote::Client> client = ClientFor(server);
};

TEST_F(SftpInterrupt, DroppedUploadLeavesTheFileAndNoTemporaryFile) {
    EXPECT_EQ(PutBig([this] { server.KillSessions(); }), RemoteError::Kind::Failed);
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "old text\n");
    // The backup is made only once the new text is complete, right before the rename.
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt"}));
}

TEST_F(SftpInterrupt, StoppedUploadLeavesTheFileAndNoTemporaryFile) {
    EXPECT_EQ(PutBig([this] { stop = true; }), RemoteError::Kind::Stopped);
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "old text\n");
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt"}));
}

TEST_F(SftpInterrupt, StoppedDownloadWritesNothing) {
    fs::copy_file(local / "big", server.files() / "big.txt");
    // Set before Fetch, unlike in PutBig, because here the read itself is the transfer to
    // interrupt.
    AtHalf([this] { stop = true; });
    work.stop = &stop;
    try {
        client->Fetch(AddressFor(server, "big.txt"), local / "read", work);
        ADD_FAILURE() << "no error";
    } catch (const RemoteError& error) {
        EXPECT_EQ(error.kind(), RemoteError::Kind::Stopped) << error.what();
    }
    EXPECT_FALSE(fs::exists(local / "read"));
}

}  // namespace
}  // namespace stampwright::testing
