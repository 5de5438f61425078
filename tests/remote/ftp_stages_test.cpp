// The stages an FTP or FTPS open and save tell before their bytes move,
// against the test pyftpdlib server.
#include <gtest/gtest.h>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"

using namespace stampwright::remote;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::LocalFolder;
using stampwright::testing::ScriptedQuestions;

namespace {

// Stage and progress reports go into one list, so their order can be compared across the two
// callbacks. FTP and FTPS have to tell the same stages.
TEST(FtpStages, ConnectingLoggingInTransferringThenBytes) {
    for (const bool tls : {true, false}) {
        SCOPED_TRACE(tls ? "FTPS" : "FTP");
        FtpsTestServer::Options options;
        options.tls = tls;
        FtpsTestServer server(options);
        ScriptedQuestions questions;
        questions.password = FtpsTestServer::kPassword;
        Work work;
        work.questions = &questions;
        std::vector<std::string> events;
        work.stage = [&](Stage stage) {
            events.push_back(stage == Stage::Connecting ? "connecting"
                             : stage == Stage::LoggingIn ? "logging in"
                                                         : "transferring");
        };
        // Progress may be reported many times in one transfer; a run of reports is kept as a
        // single "bytes", which makes the list independent of how the data was split up.
        work.progress = [&](std::uint64_t, std::uint64_t) {
            if (events.empty() || events.back() != "bytes") events.push_back("bytes");
        };
        const std::unique_ptr<Client> client =
            MakeFtpClient(tls ? Protocol::Ftps : Protocol::Ftp, {server.certificate().string()});
        LocalFolder local;
        server.Write("news.txt", "1700000000|News|body\n", 0640);

        const FileState read = client->Fetch(server.AddressOf("/news.txt"), local.path / "read", work);
        // The whole list is compared, so a repeated stage or bytes before "transferring" would
        // fail here.
        EXPECT_EQ(events, (std::vector<std::string>{"connecting", "logging in", "transferring", "bytes"}));

        // Emptied so that the next comparison sees the save alone.
        events.clear();
        PutRequest request;
        request.newText = local.Write("new", "1700000001|News|body\n");
        request.asRead = local.path / "read";
        request.expected = read;
        client->Put(server.AddressOf("/news.txt"), request, work);
        // The save's own connection; its upload may end before a report of bytes.
        ASSERT_GE(events.size(), 3u);
        // Just the first three are compared, and the check above must stop the test on a shorter
        // list, or begin() + 3 would run past its end.
        EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
                  (std::vector<std::string>{"connecting", "logging in", "transferring"}));
    }
}

}  // namespace
