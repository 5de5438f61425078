// A save or a read cut short, by the user or by a lost connection, leaves
// the server's news.txt as it was and no temporary file where it can.
#include <gtest/gtest.h>

#include <atomic>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"

using namespace stampwright::remote;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::LocalFolder;
using stampwright::testing::ScriptedQuestions;

namespace {

const std::string kOld = "1700000000|Old news|body\n";

std::string Big(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 64);
    for (unsigned i = 0; text.size() < bytes; ++i) text += std::to_string(1700000000 + i) + "|Row|body text\n";
    return text;
}

class FtpInterrupt : public ::testing::Test {
protected:
    FtpInterrupt() {
        questions.password = FtpsTestServer::kPassword;
        work.questions = &questions;
        work.stop = &stop;
        server.Write("news.txt", kOld);
    }
    // Runs the work with whenHalf called once the progress of a big transfer
    // (not the backup's) passes half way.
    template <typename Call>
    RemoteError::Kind Interrupted(Call call, std::function<void()> whenHalf) {
        bool called = false;
        work.progress = [&](std::uint64_t done, std::uint64_t total) {
            if (!called && total >= (1u << 20) && done > total / 2) {
                called = true;
                whenHalf();
            }
        };
        try {
            call();
        } catch (const RemoteError& e) {
            EXPECT_TRUE(called) << e.what();
            return e.kind();
        }
        ADD_FAILURE() << "it was not interrupted";
        return RemoteError::Kind::Failed;
    }
    PutResult SaveBig(const FileState& expected) {
        PutRequest request;
        request.newText = local.Write("new", Big(64 << 20));
        request.asRead = local.Write("read", kOld);
        request.expected = expected;
        request.keepBackup = true;
        return client->Put(server.AddressOf("/news.txt"), request, work);
    }

    FtpsTestServer server;
    ScriptedQuestions questions;
    std::atomic<bool> stop{false};
    Work work;
    LocalFolder local;
    std::unique_ptr<Client> client = MakeFtpClient(Protocol::Ftps, {server.certificate().string()});
};

TEST_F(FtpInterrupt, StoppedUploadLeavesTheFileAndNoTemporaryFile) {
    const FileState read = client->Fetch(server.AddressOf("/news.txt"), local.path / "read", work);
    std::vector<unsigned> modes;
    EXPECT_EQ(Interrupted([&] { SaveBig(read); },
                          [&] {
                              // Half way up, the new text is the login's alone.
                              for (const std::string& name : server.Names())
                                  if (name != "news.txt") modes.push_back(server.ModeOf(name));
                              stop = true;
                          }),
              RemoteError::Kind::Stopped);
    EXPECT_EQ(modes, std::vector<unsigned>{0600u});
    EXPECT_EQ(server.Read("news.txt"), kOld);
    // The backup comes only after the last look, just before the rename.
    EXPECT_EQ(server.Names(), std::vector<std::string>{"news.txt"});
}

TEST_F(FtpInterrupt, StoppedDownloadLeavesNoLocalFile) {
    const std::string big = Big(32 << 20);
    server.Write("news.txt", big);
    const auto local_file = local.path / "read";
    EXPECT_EQ(Interrupted([&] { client->Fetch(server.AddressOf("/news.txt"), local_file, work); },
                          [&] { stop = true; }),
              RemoteError::Kind::Stopped);
    EXPECT_FALSE(std::filesystem::exists(local_file));
    EXPECT_EQ(server.Read("news.txt"), big);
    EXPECT_EQ(server.Names(), std::vector<std::string>{"news.txt"});
}

TEST_F(FtpInterrupt, ALostConnectionMidUploadLeavesTheFile) {
    const FileState read = client->Fetch(server.AddressOf("/news.txt"), local.path / "read", work);
    EXPECT_EQ(Interrupted([&] { SaveBig(read); }, [&] { server.Kill(); }), RemoteError::Kind::Failed);
    EXPECT_EQ(server.Read("news.txt"), kOld);
}

}  // namespace

namespace {

// A connection that drops once the new text is up: the save fails, and a
// new connection, asking nothing, removes what it left.
TEST(FtpCutOff, ADroppedConnectionsTemporaryIsRemovedOnANewOne) {
    struct Case {
        std::string fault;
    };
    const Case cases[] = {{"SIZE=.news.txt.stampwright-*:drop"}, {"MFMT:drop"}, {"SITE CHMOD=.news.txt.stampwright-*:drop"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        FtpsTestServer server(FtpsTestServer::Options{.faults = {c.fault}});
        server.Write("news.txt", kOld, 0640);
        ScriptedQuestions questions;
        questions.password = FtpsTestServer::kPassword;
        Work work;
        work.questions = &questions;
        LocalFolder local;
        const auto client = MakeFtpClient(Protocol::Ftps, {server.certificate().string()});
        const FileState read = client->Fetch(server.AddressOf("news.txt"), local.path / "read", work);
        PutRequest request;
        request.newText = local.Write("new", "1700000001|New|x\n");
        request.asRead = local.path / "read";
        request.expected = read;
        try {
            client->Put(server.AddressOf("news.txt"), request, work);
            ADD_FAILURE() << "saved";
        } catch (const RemoteError& e) {
            EXPECT_EQ(e.kind(), RemoteError::Kind::Failed) << e.what();
            EXPECT_FALSE(e.outcomeUnknown());
        }
        EXPECT_EQ(server.Read("news.txt"), kOld);
        EXPECT_EQ(server.Names(), std::vector<std::string>{"news.txt"});
        EXPECT_EQ(questions.secretsAgain, std::vector<bool>(2, false));
        EXPECT_EQ(questions.knownAsked, 1);
    }
}

}  // namespace
