// The stages an SFTP open tells before its bytes move, against a real sshd.
#include <gtest/gtest.h>

#include "sftp_support.h"

namespace stampwright::testing {
namespace {

using remote::RemoteError;
using remote::Stage;

// What a piece of work told, stages and bytes in one line.
struct Told {
    std::vector<std::string> events;
    void Into(remote::Work& work) {
        work.stage = [this](Stage stage) {
            events.push_back(stage == Stage::Connecting ? "connecting"
                             : stage == Stage::LoggingIn ? "logging in"
                                                         : "transferring");
        };
        work.progress = [this](std::uint64_t, std::uint64_t) {
            if (events.empty() || events.back() != "bytes") events.push_back("bytes");
        };
    }
};

TEST(SftpStages, ConnectingThenTransferringThenBytes_AndAKeptConnectionOnlyTransfers) {
    SshdServer server;
    server.TrustHostKey();
    WriteFile(server.files() / "news.txt", "1700000000|News|body\n");
    LocalFolder local;
    ScriptedQuestions questions;
    std::atomic<bool> stop{false};
    remote::Work work{&stop, nullptr, &questions};
    const std::unique_ptr<remote::Client> client = ClientFor(server);

    Told first;
    first.Into(work);
    client->Fetch(AddressFor(server, "news.txt"), local / "read", work);
    // A key login: ssh tells nothing between reaching the server and the session.
    EXPECT_EQ(first.events, (std::vector<std::string>{"connecting", "transferring", "bytes"}));

    Told second;
    second.Into(work);
    client->Fetch(AddressFor(server, "news.txt"), local / "read", work);
    EXPECT_EQ(second.events, (std::vector<std::string>{"transferring", "bytes"}));
}

TEST(SftpStages, APasswordAskedIsLoggingIn) {
    SshdServer::Options options;
    options.passwords = true;  // none is right: the login is refused
    SshdServer server(options);
    server.TrustHostKey();
    WriteFile(server.files() / "news.txt", "text\n");
    LocalFolder local;
    ScriptedQuestions questions;
    questions.secret = "not the password";
    std::atomic<bool> stop{false};
    remote::Work work{&stop, nullptr, &questions};
    Told told;
    told.Into(work);
    EXPECT_THROW(ClientFor(server)->Fetch(AddressFor(server, "news.txt"), local / "read", work), RemoteError);
    ASSERT_GE(told.events.size(), 2u);
    EXPECT_EQ(told.events[0], "connecting");
    EXPECT_EQ(told.events[1], "logging in");
    // Each asking again is still logging in; nothing got past it.
    for (std::size_t i = 2; i < told.events.size(); ++i) EXPECT_EQ(told.events[i], "logging in") << i;
}

}  // namespace
}  // namespace stampwright::testing
