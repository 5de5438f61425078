// The window's cheap look at an open file on an FTP server: a connection of
// its own that asks nothing, logs in only with what the user gave in this
// run, and gives up at once when told to.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"
#include "silent_port.h"

using namespace stampwright::remote;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::LocalFolder;
using stampwright::testing::ScriptedQuestions;
using stampwright::testing::SilentPort;
namespace fs = std::filesystem;

namespace {

// Calls LookWithoutAsking and checks both the state it returns and what it asked or looked up on
// the way. Look wraps one call and gathers the records; Fetched does a full Fetch, the measure a
// look is held against. A look that cannot log in or is stopped gives no state, while a removed
// file gives one with size 0 and time -1. The last test runs a look on a second thread against a
// port that stays silent and ends it through a shared stop flag.
const std::string kNews = "1700000100|a|z\n";

// What a look found, and what it asked on the way.
struct Looked {
    std::optional<FileState> state;
    std::vector<std::string> asked;
    // Counts lookups of a password known from earlier work. These are no questions to the user, so
    // they do not show in asked.
    int knownAsked = 0;
    // Fingerprints checked against those trusted in this run. A certificate that the authorities
    // verify does not get here.
    std::vector<std::string> certificatesLooked;
};

// The questions are taken by value: what a look records stays in this copy and comes back in
// Looked, so a caller can use one set of answers for several looks without clearing it.
Looked Look(Client& client, const Address& address, ScriptedQuestions questions,
            const std::atomic<bool>* stop = nullptr) {
    Work work;
    work.questions = &questions;
    work.stop = stop;
    Looked looked;
    looked.state = client.LookWithoutAsking(address, work);
    looked.asked = questions.asked;
    looked.knownAsked = questions.knownAsked;
    looked.certificatesLooked = questions.certificatesLooked;
    return looked;
}

// The file as an open reads it, with every question answered yes.
FileState Fetched(Client& client, const Address& address) {
    ScriptedQuestions questions;
    questions.password = FtpsTestServer::kPassword;
    questions.trust = true;
    Work work;
    work.questions = &questions;
    LocalFolder local;
    return client.Fetch(address, local.path / "read", work);
}

TEST(FtpLook, LogsInOnlyWithWhatWasGivenInThisRunAndAsksNothing) {
    FtpsTestServer tls;
    FtpsTestServer::Options plainOptions;
    plainOptions.tls = false;
    FtpsTestServer plain(plainOptions);
    for (const FtpsTestServer* server : {&tls, &plain}) server->Write("news.txt", kNews);
    struct Case {
        const char* name;
        bool tls;
        bool authorities;  // the certificate verifies
        std::optional<std::string> password;  // known from earlier work
        std::vector<std::string> trusted;     // fingerprints trusted in this run ("*": the server's)
        bool looks;
    };
    const std::string right = FtpsTestServer::kPassword;
    const Case cases[] = {
        {"plain, password known", false, false, right, {}, true},
        {"plain, no password known", false, false, std::nullopt, {}, false},
        {"plain, a refused password known", false, false, "wrong", {}, false},
        {"verified certificate, password known", true, true, right, {}, true},
        {"verified certificate, no password known", true, true, std::nullopt, {}, false},
        {"self-signed, trusted in this run", true, false, right, {"*"}, true},
        {"self-signed, another certificate trusted", true, false, right, {"AA:BB:CC"}, false},
        {"self-signed, not trusted", true, false, right, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FtpsTestServer& server = c.tls ? tls : plain;
        const Address address = server.AddressOf("/news.txt");
        const FtpSetup setup{c.authorities ? server.certificate().string() : std::string()};
        // The protocol comes from the server's own address, so the tls column picks the server and
        // the client together.
        auto client = MakeFtpClient(address.protocol, setup);
        ScriptedQuestions questions;
        questions.password = c.password;
        // A question asked would be answered yes: only not asking keeps it out.
        questions.trust = true;
        // "AA:BB:CC" goes in as it is, so that row has a trusted certificate on record that is not
        // this server's, and the look must still give up.
        for (const std::string& fingerprint : c.trusted)
            questions.knownCertificates.push_back(fingerprint == "*" ? server.fingerprint() : fingerprint);
        const Looked looked = Look(*client, address, questions);
        EXPECT_EQ(looked.asked, std::vector<std::string>{});
        EXPECT_EQ(looked.state.has_value(), c.looks);
        if (looked.state) {
            // Only a look that succeeded is compared. This open may ask, but its questions are its
            // own and do not touch what looked recorded.
            const FileState read = Fetched(*client, address);
            EXPECT_EQ(looked.state->size, read.size);
            EXPECT_EQ(looked.state->mtime, read.mtime);
        }
        // The certificate is settled before any password is looked up.
        const bool theServers = std::find(c.trusted.begin(), c.trusted.end(), "*") != c.trusted.end();
        // For the "AA:BB:CC" row this is true: TLS, no authorities, no "*". No password lookup is
        // then expected, while the row with the refused password expects one.
        const bool untrusted = c.tls && !c.authorities && !theServers;
        EXPECT_EQ(looked.knownAsked, untrusted ? 0 : 1);
        std::vector<std::string> unverified;
        // Expected for a trusted self-signed certificate too, since it takes this lookup to find
        // that it is trusted.
        if (c.tls && !c.authorities) unverified.push_back(server.fingerprint());
        EXPECT_EQ(looked.certificatesLooked, unverified);
    }
}

TEST(FtpLook, TellsEveryChangeOfTheServersFileFromWhatWasRead) {
    FtpsTestServer server;
    const Address address = server.AddressOf("/news.txt");
    auto client = MakeFtpClient(Protocol::Ftps, {server.certificate().string()});
    ScriptedQuestions questions;
    questions.password = FtpsTestServer::kPassword;
    const fs::path file = server.root() / "news.txt";
    struct Case {
        const char* name;
        std::function<void()> change;
        std::optional<std::uint64_t> size;  // none: that of the file after the change
        std::optional<std::int64_t> mtime;
    };
    const Case cases[] = {
        {"longer", [&] { server.Write("news.txt", "1800000000|new|w\n" + kNews); }, std::nullopt, std::nullopt},
        {"the same size, another time",
         [&] {
             // One digit differs, so both texts are 15 bytes long and the size tells nothing. The
             // time does: two hours back, against one hour for the file that was read.
             server.Write("news.txt", "1700000101|a|z\n");
             fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(2));
         },
         std::nullopt, std::nullopt},
        {"removed", [&] { fs::remove(file); }, 0u, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the file back for each row, whatever the row before did to it.
        server.Write("news.txt", kNews);
        // An hour back, so that a rewrite in the same second as this one still gets another time.
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
        const FileState read = Fetched(*client, address);
        const Looked before = Look(*client, address, questions);
        ASSERT_TRUE(before.state);
        // The look must agree with the open before the change, or a difference found afterwards
        // would prove nothing.
        EXPECT_TRUE(SameFile(*before.state, read));
        c.change();
        const Looked after = Look(*client, address, questions);
        // Holds for the removed file as well: a file that is gone is an answer, unlike a look that
        // failed.
        ASSERT_TRUE(after.state);
        EXPECT_FALSE(SameFile(*after.state, read));
        // file_size throws for a file that does not exist, so the removed row gives its size and
        // this call is not reached.
        EXPECT_EQ(after.state->size, c.size ? *c.size : fs::file_size(file));
        EXPECT_EQ(after.state->mtime, c.mtime ? *c.mtime : server.MtimeOf("news.txt"));
        EXPECT_EQ(after.asked, std::vector<std::string>{});
    }
}

// The window's look runs while the window may close: a stop ends it well
// before the server could have been given up on (ten seconds and more).
TEST(FtpLook, AStopEndsItWhileTheServerSaysNothing) {
    for (const Protocol protocol : {Protocol::Ftp, Protocol::Ftps}) {
        SCOPED_TRACE(protocol == Protocol::Ftps ? "ftps" : "ftp");
        SilentPort silent;
        Address address;
        address.protocol = protocol;
        address.user = FtpsTestServer::kUser;
        address.host = "127.0.0.1";
        address.port = silent.port();
        address.path = "/news.txt";
        ScriptedQuestions questions;
        questions.password = FtpsTestServer::kPassword;
        std::atomic<bool> stop{false};
        auto client = MakeFtpClient(protocol);
        // The future's destructor waits for the thread. As looked is declared last, the client,
        // address, questions and flag the thread uses are still there until it ends.
        auto looked = std::async(std::launch::async, [&] { return Look(*client, address, questions, &stop); });
        // Waits for the connection, so that the stop arrives while the look is waiting for the
        // server and not before it began.
        ASSERT_TRUE(silent.Connected(10000)) << "it did not connect";
        // Still running after half a second: without this, a look that failed by itself would pass
        // for one that heeded the stop.
        EXPECT_EQ(looked.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout) << "gave up unasked";
        stop = true;
        ASSERT_EQ(looked.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the stop was not heeded";
        const Looked result = looked.get();
        EXPECT_FALSE(result.state);
        EXPECT_EQ(result.asked, std::vector<std::string>{});
    }
}

}  // namespace
