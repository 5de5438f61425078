// A save whose connection fails at or after the rename that puts the new
// text in place: saved with a word about it, not saved with the file as it
// was, or, when no new connection can tell, unknown; never news.txt gone
// without saying where its text is.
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
const std::string kNew = "1700000001|New news|body\n1600000000|Older|x\n";

enum class Outcome { Saved, NotSaved, Unknown, Missing };

struct Case {
    std::vector<std::string> faults;
    Outcome outcome;
};

// Saves over news.txt on a server with the faults; checks what the save
// said against what the server holds.
void Check(const Case& c, bool replace) {
    std::string trace;
    for (const std::string& fault : c.faults) trace += fault + " ";
    SCOPED_TRACE(trace);
    FtpsTestServer server(FtpsTestServer::Options{.replace = replace, .faults = c.faults});
    server.Write("news.txt", kOld, 0640);
    ScriptedQuestions questions;
    questions.password = FtpsTestServer::kPassword;
    questions.replace = true;
    std::atomic<bool> stop{false};
    // A stop pressed while a new connection looks is not heeded.
    questions.onKnownSecret = [&] { stop = true; };
    Work work;
    work.questions = &questions;
    work.stop = &stop;
    LocalFolder local;
    const auto client = MakeFtpClient(Protocol::Ftps, {server.certificate().string()});
    const FileState read = client->Fetch(server.AddressOf("/news.txt"), local.path / "read", work);
    PutRequest request;
    request.newText = local.Write("new", kNew);
    request.asRead = local.path / "read";
    request.expected = read;

    std::optional<PutResult> saved;
    std::optional<RemoteError> error;
    try {
        saved = client->Put(server.AddressOf("/news.txt"), request, work);
    } catch (const RemoteError& e) {
        error = e;
    }
    const std::vector<std::string> names = server.Names();
    std::string aside;
    for (const std::string& name : names)
        if (name.rfind(".news.txt.stampwright-old-", 0) == 0) aside = name;
    switch (c.outcome) {
    case Outcome::Saved:
        ASSERT_TRUE(saved) << error->what();
        EXPECT_FALSE(saved->warnings.empty());
        EXPECT_EQ(server.Read("news.txt"), kNew);
        EXPECT_EQ(names, std::vector<std::string>{"news.txt"});
        break;
    case Outcome::NotSaved:
        ASSERT_TRUE(error) << "saved";
        EXPECT_EQ(error->kind(), RemoteError::Kind::Failed) << error->what();
        EXPECT_FALSE(error->outcomeUnknown()) << error->what();
        EXPECT_EQ(server.Read("news.txt"), kOld);
        EXPECT_EQ(names, std::vector<std::string>{"news.txt"});
        break;
    case Outcome::Unknown:
        ASSERT_TRUE(error) << "saved";
        EXPECT_TRUE(error->outcomeUnknown()) << error->what();
        EXPECT_NE(std::string(error->what()).find("check news.txt on the server"), std::string::npos) << error->what();
        // Whatever the server holds, the message names where the old text is.
        if (!aside.empty()) {
            EXPECT_NE(std::string(error->what()).find(aside), std::string::npos) << error->what();
        }
        break;
    case Outcome::Missing:
        ASSERT_TRUE(error) << "saved";
        EXPECT_FALSE(error->outcomeUnknown());
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(server.Read(aside), kOld);
        EXPECT_FALSE(std::filesystem::exists(server.root() / "news.txt"));
        EXPECT_NE(std::string(error->what()).find("news.txt is missing"), std::string::npos) << error->what();
        EXPECT_NE(std::string(error->what()).find(aside), std::string::npos) << error->what();
        break;
    }
    // The password was asked once per call, never again for a new connection.
    EXPECT_EQ(questions.secretsAgain, std::vector<bool>(2, false));
}

TEST(FtpNoReturn, TheRenameItselfOrWhatFollowsItFails) {
    const Case cases[] = {
        {{"RNTO=news.txt:done-drop"}, Outcome::Saved},
        {{"RNTO=news.txt:drop"}, Outcome::NotSaved},
        {{"RNTO=news.txt:die"}, Outcome::Unknown},
        {{"RNTO=news.txt:done-die"}, Outcome::Unknown},
        {{"RNTO=news.txt:pass", "MDTM=news.txt:drop"}, Outcome::Saved},
        {{"RNTO=news.txt:pass", "SIZE=news.txt:refuse"}, Outcome::Saved},
    };
    for (const Case& c : cases) Check(c, true);
}

TEST(FtpNoReturn, AReplaceInTwoStepsPutsTheOldFileBack) {
    // The first RNTO onto news.txt is the one-step try, which the server refuses.
    const Case cases[] = {
        {{"RNTO=news.txt:pass", "RNTO=news.txt:refuse"}, Outcome::NotSaved},
        {{"RNTO=news.txt:pass", "RNTO=news.txt:drop"}, Outcome::NotSaved},
        {{"RNTO=news.txt:pass", "RNTO=news.txt:done-drop"}, Outcome::Saved},
        {{"RNTO=news.txt:pass", "RNTO=news.txt:refuse", "RNTO=news.txt:refuse"}, Outcome::Missing},
        {{"RNTO=news.txt:pass", "RNTO=news.txt:die"}, Outcome::Unknown},
        {{"RNTO=.news.txt.stampwright-old-*:drop"}, Outcome::NotSaved},
        {{"RNTO=.news.txt.stampwright-old-*:done-drop"}, Outcome::NotSaved},
    };
    for (const Case& c : cases) Check(c, false);
}

}  // namespace
