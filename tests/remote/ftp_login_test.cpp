// Who the client lets in: the server's certificate, verified or trusted by
// the user, and the password, asked again after a refusal.
#include <gtest/gtest.h>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"

using namespace stampwright::remote;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::LocalFolder;
using stampwright::testing::ScriptedQuestions;

namespace {

class FtpLogin : public ::testing::Test {
protected:
    FtpLogin() {
        server.Write("news.txt", "1|a\n");
        questions.password = FtpsTestServer::kPassword;
        work.questions = &questions;
    }
    FileState Open(const FtpSetup& setup) {
        return MakeFtpClient(Protocol::Ftps, setup)->Fetch(server.AddressOf("/news.txt"), local.path / "read", work);
    }
    RemoteError::Kind FailureOf(const FtpSetup& setup, std::string* what = nullptr) {
        try {
            Open(setup);
        } catch (const RemoteError& e) {
            if (what) *what = e.what();
            return e.kind();
        }
        ADD_FAILURE() << "it connected";
        return RemoteError::Kind::Failed;
    }

    FtpsTestServer server;
    ScriptedQuestions questions;
    Work work;
    LocalFolder local;
};

TEST_F(FtpLogin, ACertificateTheAuthoritiesVouchForNeedsNoQuestion) {
    EXPECT_EQ(Open({server.certificate().string()}).size, 4u);
    EXPECT_TRUE(questions.fingerprints.empty());
}

TEST_F(FtpLogin, AnUnverifiedCertificateIsAskedAboutByItsFingerprint) {
    ASSERT_EQ(server.fingerprint().size(), 95u);
    questions.trust = false;
    std::string what;
    EXPECT_EQ(FailureOf({}, &what), RemoteError::Kind::CertificateRefused);
    ASSERT_EQ(questions.fingerprints, std::vector<std::string>{server.fingerprint()});
    EXPECT_FALSE(questions.reasons[0].empty());
    EXPECT_NE(what.find(questions.reasons[0]), std::string::npos) << what;
    // Not trusted: the password never went.
    EXPECT_FALSE(std::filesystem::exists(local.path / "read"));

    questions.trust = true;
    EXPECT_EQ(Open({}).size, 4u);
    EXPECT_EQ(questions.fingerprints.size(), 2u);

    // Trusted for 127.0.0.1, and for another name of the same server: the
    // certificate is what is trusted, whatever names it holds.
    questions.fingerprints.clear();
    questions.reasons.clear();
    Address byName = server.AddressOf("/news.txt");
    byName.host = "localhost";
    MakeFtpClient(Protocol::Ftps, {server.certificate().string()})->Fetch(byName, local.path / "read", work);
    ASSERT_EQ(questions.fingerprints, std::vector<std::string>{server.fingerprint()});
    EXPECT_NE(questions.reasons[0].find("hostname"), std::string::npos) << questions.reasons[0];
}

TEST_F(FtpLogin, AWrongPasswordIsAskedAgainThriceAtMost) {
    struct Case {
        std::vector<std::optional<std::string>> answers;
        std::optional<RemoteError::Kind> failure;
        std::vector<bool> again;
    };
    const std::string right = FtpsTestServer::kPassword;
    const Case cases[] = {
        {{"wrong", right}, std::nullopt, {false, true}},
        {{"wrong", "wrong", "wrong", right}, RemoteError::Kind::LoginRefused, {false, true, true}},
        {{"wrong", std::nullopt}, RemoteError::Kind::Stopped, {false, true}},
        {{std::nullopt}, RemoteError::Kind::Stopped, {false}},
    };
    for (const Case& c : cases) {
        questions.passwords = c.answers;
        questions.secretsAgain.clear();
        std::string what;
        if (c.failure) {
            EXPECT_EQ(FailureOf({server.certificate().string()}, &what), *c.failure);
        } else {
            EXPECT_NO_THROW(Open({server.certificate().string()}));
        }
        EXPECT_EQ(questions.secretsAgain, c.again);
        if (c.failure == RemoteError::Kind::LoginRefused) {
            EXPECT_NE(what.find("530 Authentication failed."), std::string::npos) << what;
        }
        EXPECT_EQ(what.find("wrong"), std::string::npos) << what;
    }
}

}  // namespace
