/*
 * Runs fetches and saves through an SFTP client against an sshd of the test's own, then compares
 * bytes, modes, times and folder listings on both sides. A test puts a file straight into the
 * server's folder; Fetch copies it to the local folder and returns its FileState. That state and
 * the local copy then go into Put as the base it must still find on the server before it replaces
 * the file. The fixture's work carries the progress and memory hooks and the scripted answers into
 * these calls.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#include "sftp_support.h"

namespace stampwright::testing {
namespace {

namespace fs = std::filesystem;
using remote::FileState;
using remote::PutRequest;
using remote::PutResult;
using remote::RemoteError;

// A failed stat records a test failure and returns the zeroed struct, so later checks compare with
// zeros and not with stray memory.
struct stat StatOf(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    return st;
}

class SftpTransfer : public ::testing::Test {
protected:
    void SetUp() override { server.TrustHostKey(); }

    // A server file with the given bytes, mode and time.
    fs::path ServerFile(const std::string& name, const std::string& text, mode_t mode = 0640,
                        std::int64_t mtime = 1600000000) {
        fs::path file = server.files() / name;
        WriteFile(file, text);
        ::chmod(file.c_str(), mode);
        // Comes after the write, which would otherwise move the modification time to the present.
        SetTime(file, mtime);
        return file;
    }

    SshdServer server;
    LocalFolder local;
    std::atomic<bool> stop{false};
    ScriptedQuestions questions;
    // Holds pointers to stop and questions, so a test can change an answer in place and the next
    // call sees it.
    remote::Work work{&stop, nullptr, &questions};
    // Declared last and so destroyed first, while sshd and the local folder still exist.
    std::unique_ptr<remote::Client> client = ClientFor(server);
};

// Names the batch commands must carry literally: blanks, globs, quotes, '#'.
TEST_F(SftpTransfer, OpenAndSaveFilesWithAwkwardNames) {
    for (std::string name : {"news.txt", "my news [1]*?.txt", "say \"hi\" \\ #1.txt", "-dash.txt"}) {
        SCOPED_TRACE(name);
        ServerFile(name, "old text\n");
        // A file whose name the globs in name would also match.
        ServerFile("my news 1x.txt", "decoy\n");
        std::uint64_t lastDone = 0;
        // Refers to this pass's lastDone, so the hook has to be set again in each pass before work
        // is used.
        work.progress = [&](std::uint64_t done, std::uint64_t) { lastDone = done; };
        FileState read = client->Fetch(AddressFor(server, name), local / "read", work);
        EXPECT_EQ(ReadFile(local / "read"), "old text\n");
        EXPECT_EQ(read.size, 9u);
        EXPECT_EQ(read.mtime, 1600000000);
        EXPECT_EQ(read.mode, 0640u);
        EXPECT_EQ(StatOf(local / "read").st_mode & 07777, 0600u);
        EXPECT_EQ(lastDone, 9u);

        WriteFile(local / "new", "new text, longer\n");
        PutResult put = client->Put(AddressFor(server, name), PutRequest{local / "new", local / "read", read, false},
                                    work);
        fs::path onServer = server.files() / name;
        EXPECT_EQ(ReadFile(onServer), "new text, longer\n");
        struct stat st = StatOf(onServer);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(put.state.size, 17u);
        EXPECT_EQ(put.state.mtime, st.st_mtim.tv_sec);
        EXPECT_EQ(put.state.mode, 0640u);
        EXPECT_TRUE(put.atomic);
        EXPECT_EQ(put.backup, PutResult::Backup::NotAsked);
        // Expanded as a glob, "my news [1]*?.txt" matches the decoy: [1] takes the 1, * nothing
        // and ? the x. Its old bytes show that the save did not land there.
        EXPECT_EQ(ReadFile(server.files() / "my news 1x.txt"), "decoy\n");
        std::vector<std::string> expected{name, "my news 1x.txt"};
        std::sort(expected.begin(), expected.end());
        // The whole listing is compared, so a temporary file left behind by the save would fail
        // here too.
        EXPECT_EQ(Names(server.files()), expected);
        // Both go, because the next pass again expects exactly its own two names in the folder.
        fs::remove(onServer);
        fs::remove(server.files() / "my news 1x.txt");
    }
}

// The bytes a fetch keeps in memory are the local copy's, over many READs,
// answered short at the end; room is asked once, for the size announced.
TEST_F(SftpTransfer, FetchedBytesInMemoryAreTheLocalCopys) {
    std::string large;
    // Two lines in three end in \r\n and the rest in \n, so a newline conversion on the way would
    // change the bytes.
    for (int i = 0; large.size() < 700 * 1024; ++i)
        large += std::to_string(1700000000 - i) + "|line " + std::to_string(i) + (i % 3 ? "\r\n" : "\n");
    const struct Case {
        const char* name;
        std::string text;
    } cases[] = {{"empty", ""}, {"one line", "1700000000|a\r\n"}, {"several pieces", large}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServerFile("news.txt", c.text);
        std::string memory;
        std::vector<std::uint64_t> asked;
        remote::FetchedBytes kept;
        // The buffer is filled with 0xff, a byte that none of the texts contain, so a gap left by
        // the fetch shows up in the comparison. For the empty file size is 0, yet data() is not
        // null, so room still counts as given.
        kept.room = [&](std::uint64_t size) {
            asked.push_back(size);
            memory.assign(size, '\xff');
            return memory.data();
        };
        work.memory = &kept;
        const FileState read = client->Fetch(AddressFor(server, "news.txt"), local / "read", work);
        EXPECT_EQ(asked, std::vector<std::uint64_t>{c.text.size()});
        EXPECT_TRUE(kept.filled);
        EXPECT_EQ(kept.count, c.text.size());
        // Compared inside EXPECT_TRUE, so a failure prints the size and not 700 KiB of text.
        EXPECT_TRUE(memory == c.text) << memory.size() << " bytes";
        EXPECT_TRUE(ReadFile(local / "read") == c.text);
        EXPECT_EQ(read.size, c.text.size());
    }
    // No room given: the local copy alone, as whole.
    remote::FetchedBytes none;
    none.room = [](std::uint64_t) -> char* { return nullptr; };
    work.memory = &none;
    client->Fetch(AddressFor(server, "news.txt"), local / "read", work);
    EXPECT_FALSE(none.filled);
    EXPECT_TRUE(ReadFile(local / "read") == large);
}

// Saves twice with a backup asked for. The first Put leaves the old bytes and mode 0604 in
// news.txt.bak; the second finds that file and keeps it, so it still says "first" and not
// "second".
TEST_F(SftpTransfer, BackupIsMadeFromWhatWasReadAndNeverReplaced) {
    ServerFile("news.txt", "first\n", 0604);
    FileState read = client->Fetch(AddressFor(server, "news.txt"), local / "read", work);
    WriteFile(local / "second", "second\n");
    PutResult one = client->Put(AddressFor(server, "news.txt"), {local / "second", local / "read", read, true}, work);
    EXPECT_EQ(one.backup, PutResult::Backup::Made);
    EXPECT_EQ(ReadFile(server.files() / "news.txt.bak"), "first\n");
    EXPECT_EQ(StatOf(server.files() / "news.txt.bak").st_mode & 07777, 0604u);

    WriteFile(local / "third", "third\n");
    // The file sent by the first save and the state it returned serve as the base here, so saves
    // can follow one another without a new Fetch.
    PutResult two = client->Put(AddressFor(server, "news.txt"), {local / "third", local / "second", one.state, true},
                                work);
    EXPECT_EQ(two.backup, PutResult::Backup::Existed);
    EXPECT_EQ(ReadFile(server.files() / "news.txt.bak"), "first\n");
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "third\n");
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
}

// The server's file differs from what was read: Put refuses and leaves it,
// unless told to replace whatever is there.
TEST_F(SftpTransfer, ChangedOnServerIsRefusedUntilReplacingIsAsked) {
    const std::int64_t now = std::time(nullptr);
    struct Case {
        const char* what;
        std::string text;
        std::int64_t readTime, mtime;
    } cases[] = {
        {"other bytes and time", "edited elsewhere, longer\n", 1600000000, 1600000500},
        {"same size, other time", "OLD\n", 1600000000, 1600000500},
        // Size and time cannot tell a change in the second the file was read
        // (here by a server clock a little ahead of ours): the bytes do.
        {"same size and second as read, other bytes", "NEW\n", now + 30, now + 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ServerFile("news.txt", "old\n", 0640, c.readTime);
        FileState read = client->Fetch(AddressFor(server, "news.txt"), local / "read", work);
        // Plays an edit made between the read and the save. In the second case "OLD\n" keeps the
        // size of 4 and the time moves by 500 seconds; in the third both stay equal.
        ServerFile("news.txt", c.text, 0640, c.mtime);
        WriteFile(local / "new", "mine\n");
        try {
            client->Put(AddressFor(server, "news.txt"), {local / "new", local / "read", read, true}, work);
            ADD_FAILURE() << "no error";
        } catch (const RemoteError& error) {
            EXPECT_EQ(error.kind(), RemoteError::Kind::ChangedOnServer) << error.what();
            EXPECT_FALSE(error.removed());
        }
        EXPECT_EQ(ReadFile(server.files() / "news.txt"), c.text);
        // There is no news.txt.bak although a backup was asked for: the refusal comes before one
        // is made.
        EXPECT_EQ(Names(server.files()), std::vector<std::string>{"news.txt"});
    }
    // Without a state there is nothing to compare with, so the edit from the last case is
    // overwritten.
    PutResult put = client->Put(AddressFor(server, "news.txt"), {local / "new", local / "read", std::nullopt, false},
                                work);
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "mine\n");
    EXPECT_EQ(put.state.size, 5u);
}

// A missing file is reported under the same kind as a changed one, and removed() tells the two
// apart. Put must not create the file anew, and a Fetch of it fails with NotFound and leaves no
// local copy.
TEST_F(SftpTransfer, RemovedOnServerIsSaidSo) {
    ServerFile("news.txt", "old\n");
    FileState read = client->Fetch(AddressFor(server, "news.txt"), local / "read", work);
    fs::remove(server.files() / "news.txt");
    WriteFile(local / "new", "mine\n");
    try {
        client->Put(AddressFor(server, "news.txt"), {local / "new", local / "read", read, true}, work);
        ADD_FAILURE() << "no error";
    } catch (const RemoteError& error) {
        EXPECT_EQ(error.kind(), RemoteError::Kind::ChangedOnServer) << error.what();
        EXPECT_TRUE(error.removed());
    }
    EXPECT_TRUE(Names(server.files()).empty());
    try {
        client->Fetch(AddressFor(server, "news.txt"), local / "again", work);
        ADD_FAILURE() << "no error";
    } catch (const RemoteError& error) {
        EXPECT_EQ(error.kind(), RemoteError::Kind::NotFound) << error.what();
    }
    EXPECT_FALSE(fs::exists(local / "again"));
}

// A server without posix-rename: the client acts as if it had not offered
// it. The user is asked before the file is replaced in two steps.
TEST_F(SftpTransfer, WithoutAnAtomicRenameTheUserIsAskedFirst) {
    remote::SftpSetup setup = SetupFor(server);
    setup.withoutExtensions = {"posix-rename@openssh.com"};
    auto plain = remote::MakeSftpClient(setup);
    const remote::Address address = AddressFor(server, "news.txt");
    ServerFile("news.txt", "old\n", 0640);
    const FileState read = plain->Fetch(address, local / "read", work);
    WriteFile(local / "new", "new\n");

    questions.replaceWithoutAtomic = false;
    try {
        plain->Put(address, {local / "new", local / "read", read, true}, work);
        ADD_FAILURE() << "replaced without asking";
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::Stopped) << e.what();
    }
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "old\n");
    // The backup is there already: it is made before the question, and a refusal does not take it
    // back.
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt", "news.txt.bak"}));

    questions.replaceWithoutAtomic = true;
    const PutResult put = plain->Put(address, {local / "new", local / "read", read, true}, work);
    EXPECT_FALSE(put.atomic);
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "new\n");
    EXPECT_EQ(ReadFile(server.files() / "news.txt.bak"), "old\n");
    EXPECT_EQ(StatOf(server.files() / "news.txt").st_mode & 07777, 0640u);
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
}

}  // namespace
}  // namespace stampwright::testing
