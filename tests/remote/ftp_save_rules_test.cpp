// What a save checks and keeps beyond the bytes: a change in the second the
// file was read, a read bounded by the size announced, long names, a backup
// name taken by a folder or link, leftovers of cut-off saves, the owner.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"

using namespace stampwright::remote;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::LocalFolder;
using stampwright::testing::ScriptedQuestions;

namespace {

// Both texts are 25 bytes long, so a size alone never tells one from the other.
const std::string kOld = "1700000000|Old news|body\n";
const std::string kNew = "1700000001|New news|body\n";

// Each test gets its own server, folder and client. Open leaves its copy in local "read", and Save
// hands over that same file as the text read, so a test opens a path before it saves it.
class FtpSaveRules : public ::testing::Test {
protected:
    explicit FtpSaveRules(FtpsTestServer::Options options = {}) : server(options) {
        questions.password = FtpsTestServer::kPassword;
        work.questions = &questions;
    }
    FileState Open(const std::string& path) { return client->Fetch(server.AddressOf(path), local.path / "read", work); }
    PutResult Save(const std::string& path, const std::optional<FileState>& expected, bool keepBackup = false) {
        PutRequest request;
        request.newText = local.Write("new", kNew);
        request.asRead = local.path / "read";
        request.expected = expected;
        request.keepBackup = keepBackup;
        return client->Put(server.AddressOf(path), request, work);
    }
    // Moves the time back on the server's disk, so a test need not wait for a file to grow old.
    // The file must exist.
    void Age(const std::string& path, std::chrono::seconds by) {
        const auto file = server.root() / path;
        std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - by);
    }

    FtpsTestServer server;
    ScriptedQuestions questions;
    Work work;
    LocalFolder local;
    // Declared after the server because it takes the server's certificate when built.
    std::unique_ptr<Client> client = MakeFtpClient(Protocol::Ftps, {server.certificate().string()});
};

TEST_F(FtpSaveRules, OnlyTheBytesTellAChangeInTheSecondTheFileWasRead) {
    struct Case {
        bool recent;
        bool changed;  // the server's bytes, same size and time
        bool saves;
    };
    // In the last row the save goes through over a changed file: size and time agree and the read
    // was not recent, so the bytes are not compared. A recent read makes them count, and the same
    // change then stops the save.
    const Case cases[] = {{true, true, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.recent << c.changed);
        server.Write("news.txt", kOld);
        FileState read = Open("news.txt");
        EXPECT_TRUE(read.recent);
        // Set by hand, since a file written a moment ago is always read as recent here.
        read.recent = c.recent;
        const auto time = std::filesystem::last_write_time(server.root() / "news.txt");
        if (c.changed) {
            std::string theirs = kOld;
            theirs[0] = '2';
            server.Write("news.txt", theirs);
            // Writing sets a new time, so the old one is put back afterwards; with one digit
            // swapped the size stays 25, and just the bytes differ.
            std::filesystem::last_write_time(server.root() / "news.txt", time);
        }
        if (c.saves) {
            Save("news.txt", read);
            EXPECT_EQ(server.Read("news.txt"), kNew);
        } else {
            EXPECT_THROW(Save("news.txt", read), RemoteError);
            EXPECT_NE(server.Read("news.txt"), kNew);
        }
    }
    Age("news.txt", std::chrono::hours(1));
    EXPECT_FALSE(Open("news.txt").recent);
}

TEST_F(FtpSaveRules, AFileLongerThanAnnouncedIsNotRead) {
    // A second server, whose SIZE answer is too small. Its certificate is its own, so the
    // fixture's client is not used for it.
    FtpsTestServer lying(FtpsTestServer::Options{.faults = {"SIZE=news.txt:understate"}});
    lying.Write("news.txt", kOld);
    const std::filesystem::path copy = local.Write("read", "the copy from before\n");
    try {
        MakeFtpClient(Protocol::Ftps, {lying.certificate().string()})->Fetch(lying.AddressOf("news.txt"), copy, work);
        FAIL() << "read";
    } catch (const RemoteError& e) {
        EXPECT_NE(std::string(e.what()).find("grew"), std::string::npos) << e.what();
    }
    std::ifstream in(copy);
    // A failed read must leave an earlier copy as it was, and the count below shows that no
    // partial file stays beside it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the copy from before\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.path), {}), 1);
}

// With ".bak" the name has 254 bytes and fits the usual limit of 255. A temporary name holding all
// of it would need 1 + 250 + 13 + 6 = 270, so it has to be shortened.
TEST_F(FtpSaveRules, ALongNameSavesWithItsBackup) {
    const std::string name(250, 'n');
    server.Write(name, kOld, 0640);
    const PutResult saved = Save(name, Open(name), true);
    EXPECT_EQ(saved.backup, PutResult::Backup::Made);
    EXPECT_EQ(server.Read(name), kNew);
    EXPECT_EQ(server.Read(name + ".bak"), kOld);
    EXPECT_EQ(server.Names(), (std::vector<std::string>{name, name + ".bak"}));
}

TEST_F(FtpSaveRules, ABackupNameThatIsNoFileStopsTheSaveBeforeAnything) {
    using Make = void (*)(const std::filesystem::path& bak);
    // A folder, a link to a file and a link to nothing. The last looks absent to a check that
    // follows links.
    const Make cases[] = {
        [](const std::filesystem::path& bak) { std::filesystem::create_directory(bak); },
        [](const std::filesystem::path& bak) { std::filesystem::create_symlink("other.txt", bak); },
        [](const std::filesystem::path& bak) { std::filesystem::create_symlink("nowhere", bak); },
    };
    for (const Make make : cases) {
        server.Write("news.txt", kOld);
        server.Write("other.txt", "theirs\n");
        make(server.root() / "news.txt.bak");
        // Taken once the obstacle is there, so the comparison below covers it as well as any
        // temporary left behind.
        const auto before = server.Names();
        try {
            Save("news.txt", Open("news.txt"), true);
            ADD_FAILURE() << "saved";
        } catch (const RemoteError& e) {
            EXPECT_NE(std::string(e.what()).find("news.txt.bak"), std::string::npos) << e.what();
        }
        EXPECT_EQ(server.Read("news.txt"), kOld);
        // Writing the backup through the link would have overwritten this file.
        EXPECT_EQ(server.Read("other.txt"), "theirs\n");
        EXPECT_EQ(server.Names(), before);
        // Removes the link and not its target; the next round needs the name free.
        std::filesystem::remove(server.root() / "news.txt.bak");
    }
}

TEST_F(FtpSaveRules, OnlyOurOwnOldLeftoversForThisFileGo) {
    struct Case {
        std::string name;
        bool old;
        bool goes;
    };
    // A leftover goes if it has this file's prefix and is old. A fresh one may be an upload still
    // under way, another file's is not this save's to judge, and ".news.txt.backup" lacks the
    // mark.
    const Case cases[] = {
        {".news.txt.stampwright-Ab3dE9", true, true},   {".news.txt.stampwright-bak-Xy12Zq", true, true},
        {".news.txt.stampwright-Fr3shA", false, false}, {".other.txt.stampwright-Ab3dE9", true, false},
        {".news.txt.backup", true, false},              {"news.txt.bak", true, false},
    };
    server.Write("news.txt", kOld);
    for (const Case& c : cases) {
        server.Write(c.name, "left\n");
        if (c.old) Age(c.name, std::chrono::minutes(11));
    }
    // Saved without a backup, so nothing but the clean-up could touch the old news.txt.bak.
    Save("news.txt", Open("news.txt"));
    const auto names = server.Names();
    for (const Case& c : cases)
        EXPECT_EQ(std::find(names.begin(), names.end(), c.name) == names.end(), c.goes) << c.name;
    EXPECT_EQ(server.Read("news.txt"), kNew);
}

TEST_F(FtpSaveRules, ANewOwnerIsSaidWhereFtpCannotKeepTheOldOne) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give the test's file another owner";
    struct Case {
        uid_t owner;
        bool warned;
    };
    // The saved file belongs to the test's own user. That matches the first row's owner, so there
    // is nothing to warn of; in the second the warning has to name the old owner and the new.
    const Case cases[] = {{::geteuid(), false}, {65534, true}};
    for (const Case& c : cases) {
        server.Write("news.txt", kOld, 0644);
        // The same number serves as user and group, hence "65534:65534" below.
        ASSERT_EQ(::chown((server.root() / "news.txt").c_str(), c.owner, c.owner), 0);
        const PutResult saved = Save("news.txt", Open("news.txt"));
        EXPECT_EQ(server.Read("news.txt"), kNew);
        EXPECT_EQ(saved.warnings.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_NE(saved.warnings[0].find("65534:65534"), std::string::npos) << saved.warnings[0];
            EXPECT_NE(saved.warnings[0].find(std::to_string(::geteuid())), std::string::npos) << saved.warnings[0];
        }
    }
}

}  // namespace
