// Who the client lets in: the server's certificate, verified or trusted by
// the user, and the password, asked again after a refusal.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"

using namespace stampwright::remote;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::LocalFolder;
using stampwright::testing::ScriptedQuestions;

namespace {

// Fetches a four-byte news.txt from a local FTPS server and checks which questions reached the
// user, in what order, and which error came back. The fixture links the scripted answers to the
// Work that Fetch takes, so a test steers the outcome by setting answers before it opens. The two
// FtpsCertificateFirst tests make their own steered servers and read the commands file in the
// control folder to see whether USER was sent. In several tests the local file named read shows
// whether a fetch went through, as it must be absent after a refusal.
class FtpLogin : public ::testing::Test {
protected:
    FtpLogin() {
        server.Write("news.txt", "1|a\n");
        questions.password = FtpsTestServer::kPassword;
        // Work holds a pointer, so answers a test changes later are the ones the next Open meets.
        work.questions = &questions;
    }
    // Makes a new client for each call, so only the questions and the server carry anything from
    // one open to the next.
    FileState Open(const FtpSetup& setup) {
        return MakeFtpClient(Protocol::Ftps, setup)->Fetch(server.AddressOf("/news.txt"), local.path / "read", work);
    }
    // Returns the kind of the RemoteError that Open throws and copies its message if what is
    // given. An open that succeeds is recorded as a failure here, so the Failed returned after it
    // cannot make a test pass, even where the caller expects that kind.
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
    // Checked first, since two empty fingerprints would make the comparison below pass without
    // showing anything.
    ASSERT_EQ(server.fingerprint().size(), 95u);
    questions.trust = false;
    std::string what;
    EXPECT_EQ(FailureOf({}, &what), RemoteError::Kind::CertificateRefused);
    // An ASSERT, because reasons[0] is read next and must exist.
    ASSERT_EQ(questions.fingerprints, std::vector<std::string>{server.fingerprint()});
    EXPECT_FALSE(questions.reasons[0].empty());
    EXPECT_NE(what.find(questions.reasons[0]), std::string::npos) << what;
    // Not trusted: the password never went.
    EXPECT_FALSE(std::filesystem::exists(local.path / "read"));

    questions.trust = true;
    EXPECT_EQ(Open({}).size, 4u);
    // The list was not cleared, so two means one question from the refused open and one from this
    // open: the earlier no is not held against the server.
    EXPECT_EQ(questions.fingerprints.size(), 2u);

    // Trusted for 127.0.0.1, and for another name of the same server: the
    // certificate is what is trusted, whatever names it holds.
    questions.fingerprints.clear();
    // Cleared along with the fingerprints, so that reasons[0] belongs to the question about
    // localhost.
    questions.reasons.clear();
    Address byName = server.AddressOf("/news.txt");
    byName.host = "localhost";
    // The certificate is given as its own authority here, which leaves the name as the ground for
    // asking; the reason has to say so.
    MakeFtpClient(Protocol::Ftps, {server.certificate().string()})->Fetch(byName, local.path / "read", work);
    ASSERT_EQ(questions.fingerprints, std::vector<std::string>{server.fingerprint()});
    EXPECT_NE(questions.reasons[0].find("hostname"), std::string::npos) << questions.reasons[0];
}

TEST_F(FtpLogin, AWrongPasswordIsAskedAgainThriceAtMost) {
    // A row holds the answers in the order they are given, the failure expected, and one flag per
    // question: false for the first, true for a repeat. The second row has the right password in
    // fourth place, yet expects three flags, so the third refusal must end the attempt with that
    // answer unused.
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
        // The fixture's questions serve all the rows, so flags left from one row would be counted
        // in the next.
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
        // A password the user typed must not turn up in the message. After a successful open the
        // message is empty and this holds by itself.
        EXPECT_EQ(what.find("wrong"), std::string::npos) << what;
    }
}

// What a steered server was sent so far: one verb a line.
std::string CommandsOf(const FtpsTestServer& server) {
    // Reads the file from its start on every call, so it can be used while a fetch is still under
    // way. If there is no such file, the result is an empty string.
    std::ifstream in(server.control() / "commands");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares whole verbs: for USER, the lines "USER" and "USER name" count, but "USERS" does not.
bool Sent(const std::string& commands, const std::string& verb) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);)
        if (line == verb || line.rfind(verb + " ", 0) == 0) return true;
    return false;
}

// Over TLS the certificate is settled on a connection of its own, broken off
// in the handshake: the password is asked only for a certificate verified or
// trusted, and the user's name reaches the server only after that.
TEST(FtpsCertificateFirst, TheCertificateIsSettledBeforeThePasswordOrTheUserName) {
    struct Case {
        const char* name;
        bool authorities;  // the server's certificate verifies
        // The answer if the question comes. The verified row says false and still expects to
        // connect, which shows that the question was not needed.
        bool trust;
        std::vector<std::string> asked;
        bool connects;
    };
    const Case cases[] = {
        {"unverified, trusted", false, true, {"certificate", "password"}, true},
        {"unverified, not trusted", false, false, {"certificate"}, false},
        {"verified", true, false, {"password"}, true},
    };
    FtpsTestServer::Options options;
    options.steered = true;
    FtpsTestServer server(options);
    server.Write("news.txt", "1|a\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One server serves all the rows, so a USER logged in an earlier row would otherwise be
        // found in this one.
        std::filesystem::remove(server.control() / "commands");
        ScriptedQuestions questions;
        questions.password = FtpsTestServer::kPassword;
        questions.trust = c.trust;
        std::string beforeTrust;
        // Keeps the log as it stood when the question came. Read after the fetch, it would also
        // hold the USER of a login that followed the user's yes.
        questions.onTrust = [&] { beforeTrust = CommandsOf(server); };
        Work work;
        work.questions = &questions;
        LocalFolder local;
        const FtpSetup setup{c.authorities ? server.certificate().string() : std::string()};
        try {
            MakeFtpClient(Protocol::Ftps, setup)->Fetch(server.AddressOf("/news.txt"), local.path / "read", work);
            // Fails a row that should have been refused but returned; the catch below fails the
            // opposite case.
            EXPECT_TRUE(c.connects);
        } catch (const RemoteError& e) {
            EXPECT_FALSE(c.connects) << e.what();
            EXPECT_EQ(e.kind(), RemoteError::Kind::CertificateRefused) << e.what();
        }
        EXPECT_EQ(questions.asked, c.asked);
        // In the verified row no trust question is put, so beforeTrust stays empty and has nothing
        // to show.
        if (!c.authorities) {
            // The question came once TLS was asked for, and before any login.
            EXPECT_TRUE(Sent(beforeTrust, "AUTH")) << beforeTrust;
            EXPECT_FALSE(Sent(beforeTrust, "USER")) << beforeTrust;
        }
        EXPECT_EQ(Sent(CommandsOf(server), "USER"), c.connects) << CommandsOf(server);
        EXPECT_EQ(std::filesystem::exists(local.path / "read"), c.connects);
    }
}

// The login's connection takes the certificate that was looked at and no
// other: one that differs is refused before the user's name is sent, even
// where the authorities vouch for both.
TEST(FtpsCertificateFirst, ACertificateThatChangesAfterTheLookIsRefused) {
    for (const bool authorities : {false, true}) {
        SCOPED_TRACE(authorities ? "both verified" : "the first trusted");
        FtpsTestServer::Options options;
        options.steered = true;
        options.certificateChanges = true;
        FtpsTestServer server(options);
        server.Write("news.txt", "1|a\n");
        LocalFolder local;
        FtpSetup setup;
        if (authorities) {
            // The stream closes at the end of this block, so both certificates are on disk before
            // the client opens the file.
            std::ofstream both(local.path / "both.pem");
            both << std::ifstream(server.certificate()).rdbuf() << std::ifstream(server.secondCertificate()).rdbuf();
            setup.caFile = (local.path / "both.pem").string();
        }
        ScriptedQuestions questions;
        questions.password = FtpsTestServer::kPassword;
        // With a yes ready for any question, a refusal cannot come from the user.
        questions.trust = true;
        Work work;
        work.questions = &questions;
        std::string what;
        try {
            MakeFtpClient(Protocol::Ftps, setup)->Fetch(server.AddressOf("/news.txt"), local.path / "read", work);
            ADD_FAILURE() << "it connected to another certificate";
        } catch (const RemoteError& e) {
            EXPECT_EQ(e.kind(), RemoteError::Kind::CertificateRefused) << e.what();
            what = e.what();
        }
        EXPECT_NE(what.find("not the one trusted"), std::string::npos) << what;
        // The second certificate is not put to the user either: the list holds the first one's
        // fingerprint, or nothing where the authorities settled it.
        EXPECT_EQ(questions.fingerprints,
                  authorities ? std::vector<std::string>{} : std::vector<std::string>{server.fingerprint()});
        EXPECT_FALSE(Sent(CommandsOf(server), "USER")) << CommandsOf(server);
        EXPECT_FALSE(std::filesystem::exists(local.path / "read"));
    }
}

}  // namespace
