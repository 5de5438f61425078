// A save over SFTP keeps what a local save keeps: the file's owner, group and
// mode, a link as a link, the old text safe until the new one is on the disk,
// someone else's change, and nothing of ours left behind.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "sftp_support.h"

namespace stampwright::testing {
namespace {

namespace fs = std::filesystem;
using remote::FileState;
using remote::PutRequest;
using remote::PutResult;
using remote::RemoteError;

struct stat LStatOf(const fs::path& file) {
    struct stat st {};
    EXPECT_EQ(::lstat(file.c_str(), &st), 0) << file;
    return st;
}

// How many lines of the server's request log hold all of words, in order.
std::size_t Count(const std::string& log, std::initializer_list<std::string_view> words) {
    std::size_t count = 0;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = 0;
        bool all = true;
        for (std::string_view word : words) {
            at = line.find(word, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += word.size();
        }
        count += all;
    }
    return count;
}
class SftpSave : public ::testing::Test {
protected:
    explicit SftpSave(SshdServer::Options options = {}) : server(options) {}
    void SetUp() override {
        server.TrustHostKey();
        news = server.files() / "news.txt";
        WriteFile(news, "old text\n");
        ::chmod(news.c_str(), 0664);
        SetTime(news, 1600000000);
        WriteFile(local / "new", "new text, longer\n");
    }
    FileState Read() { return client->Fetch(AddressFor(server, "news.txt"), local / "read", work); }
    PutResult Save(const FileState& read, const std::string& newText = "new") {
        return client->Put(AddressFor(server, "news.txt"), PutRequest{local / newText, local / "read", read, true}, work);
    }
    // Calls then() once when the upload passes half way.
    void AtHalf(std::function<void()> then) {
        work.progress = [then, done = false](std::uint64_t moved, std::uint64_t total) mutable {
            if (!done && total > 1000 && moved > total / 2) {
                done = true;
                then();
            }
        };
    }
    void BigNewText() {
        std::string big(32 << 20, 'x');
        for (std::size_t i = 0; i < big.size(); i += 97) big[i] = '\n';
        WriteFile(local / "big", big);
    }

    SshdServer server;
    fs::path news;
    LocalFolder local;
    ScriptedQuestions questions;
    remote::Work work{nullptr, nullptr, &questions};
    std::unique_ptr<remote::Client> client = ClientFor(server);
};

// Root saves the site's file: it stays the site's, and so does its backup.
TEST_F(SftpSave, TheFileAndItsBackupKeepTheirOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file another owner";
    ASSERT_EQ(::chown(news.c_str(), 1234, 4321), 0);
    const FileState read = Read();
    const PutResult put = Save(read);
    EXPECT_TRUE(put.warnings.empty()) << put.warnings.front();
    EXPECT_EQ(put.backup, PutResult::Backup::Made);
    for (const char* name : {"news.txt", "news.txt.bak"}) {
        SCOPED_TRACE(name);
        const struct stat st = LStatOf(server.files() / name);
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 4321u);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
    }
    EXPECT_EQ(ReadFile(news), "new text, longer\n");
    EXPECT_EQ(ReadFile(server.files() / "news.txt.bak"), "old text\n");
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
}

// As locally: the file a link names is saved, and the link stays a link.
TEST_F(SftpSave, ALinkIsWrittenThroughAndStaysALink) {
    fs::create_directory(server.files() / "real");
    fs::rename(news, server.files() / "real" / "news.txt");
    fs::create_symlink("real/news.txt", news);
    const FileState read = Read();
    Save(read);
    EXPECT_TRUE(S_ISLNK(LStatOf(news).st_mode));
    EXPECT_EQ(fs::read_symlink(news), "real/news.txt");
    EXPECT_EQ(ReadFile(server.files() / "real" / "news.txt"), "new text, longer\n");
    EXPECT_EQ(ReadFile(server.files() / "real" / "news.txt.bak"), "old text\n");
    EXPECT_EQ(LStatOf(server.files() / "real" / "news.txt").st_mode & 07777, 0664u);
    EXPECT_EQ(Names(server.files() / "real"), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
}

// A folder or a link under the backup's name is no backup: nothing is written.
TEST_F(SftpSave, ABackupNameTakenByAFolderOrALinkChangesNothing) {
    for (bool folder : {true, false}) {
        SCOPED_TRACE(folder ? "a folder" : "a link");
        const fs::path backup = server.files() / "news.txt.bak";
        if (folder) fs::create_directory(backup);
        else fs::create_symlink("elsewhere", backup);
        const FileState read = Read();
        try {
            Save(read);
            ADD_FAILURE() << "saved";
        } catch (const RemoteError& e) {
            EXPECT_EQ(e.kind(), RemoteError::Kind::Failed);
            EXPECT_NE(std::string(e.what()).find("news.txt.bak"), std::string::npos) << e.what();
        }
        EXPECT_EQ(ReadFile(news), "old text\n");
        EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
        fs::remove(backup);
    }
}

// What earlier saves that were cut off left goes at the next save; what may
// be an upload under way (untouched for less than minutes) and other
// programs' files stay.
TEST_F(SftpSave, LeftoversOfEarlierSavesGoButNotAnUploadUnderWay) {
    const std::int64_t now = std::time(nullptr);
    for (const char* name : {".news.txt.stampwright-ab12CD", ".news.txt.stampwright-bak-Zz9y8x"}) {
        WriteFile(server.files() / name, "cut off\n");
        SetTime(server.files() / name, now - 3600);
    }
    WriteFile(server.files() / ".news.txt.stampwright-fresh1", "under way\n");
    WriteFile(server.files() / ".other.txt.stampwright-ab12CD", "another file's\n");
    SetTime(server.files() / ".other.txt.stampwright-ab12CD", now - 3600);
    Save(Read());
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{".news.txt.stampwright-fresh1",
                                                               ".other.txt.stampwright-ab12CD", "news.txt",
                                                               "news.txt.bak"}));
}

// The old text a cut-off save in place kept is never left to go stale: no
// save of any kind starts beside it, and the open offers it back instead.
TEST_F(SftpSave, NoSaveStartsBesideTheOldTextACutOffSaveKept) {
    WriteFile(server.files() / "news.txt.before-save", "older text\n");
    const FileState read = Read();
    EXPECT_TRUE(read.leftCopy);
    try {
        Save(read);
        ADD_FAILURE() << "saved";
    } catch (const RemoteError& e) {
        EXPECT_NE(std::string(e.what()).find("news.txt.before-save"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFile(news), "old text\n");
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt", "news.txt.before-save"}));
    fs::remove(server.files() / "news.txt.before-save");
    EXPECT_FALSE(Read().leftCopy);
}

// Someone else's change during the upload is found right before the rename
// and asked about, with nothing replaced. Not overwriting leaves nothing of
// ours behind.
TEST_F(SftpSave, AChangeMadeDuringTheUploadIsFoundBeforeTheRename) {
    BigNewText();
    const FileState read = Read();
    AtHalf([this] { WriteFile(news, "the news script's new article\nold text\n"); });
    try {
        Save(read, "big");
        ADD_FAILURE() << "replaced";
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::ChangedOnServer) << e.what();
    }
    EXPECT_EQ(ReadFile(news), "the news script's new article\nold text\n");
    client->Abandon(AddressFor(server, "news.txt"), work);
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt"}));
}

// A server whose disk is too full for the new text beside the old: the
// message says how much room the save needs, and nothing is changed.
TEST_F(SftpSave, AFullDiskIsToldTheRoomTheSaveNeeds) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
    const fs::path small = server.files() / "small";
    fs::create_directory(small);
    ASSERT_EQ(std::system(("mount -t tmpfs -o size=1m tmpfs " + small.string()).c_str()), 0);
    struct Unmount {
        fs::path path;
        ~Unmount() { std::system(("umount " + path.string()).c_str()); }
    } unmount{small};
    WriteFile(small / "news.txt", "old text\n");
    WriteFile(local / "big", std::string(3 << 20, 'x'));
    const auto address = AddressFor(server, "small/news.txt");
    const FileState read = client->Fetch(address, local / "read", work);
    try {
        client->Put(address, PutRequest{local / "big", local / "read", read, true}, work);
        ADD_FAILURE() << "saved";
    } catch (const RemoteError& e) {
        EXPECT_FALSE(e.outcomeUnknown());
        EXPECT_NE(std::string(e.what()).find("needs 3.1 MB"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadFile(small / "news.txt"), "old text\n");
    EXPECT_EQ(Names(small), (std::vector<std::string>{"news.txt"}));
}

// Until it takes news.txt's place the new text is the login's alone, even
// when news.txt may be read by all.
TEST_F(SftpSave, TheUploadIsPrivateUntilItTakesTheFilesPlace) {
    BigNewText();
    const FileState read = Read();
    std::vector<unsigned> modes;
    AtHalf([&] {
        for (const auto& entry : fs::directory_iterator(server.files()))
            if (entry.path().filename().string().rfind(".news.txt.stampwright-", 0) == 0)
                modes.push_back(LStatOf(entry.path()).st_mode & 07777);
    });
    Save(read, "big");
    EXPECT_EQ(modes, std::vector<unsigned>{0600u});
    EXPECT_EQ(LStatOf(news).st_mode & 07777, 0664u);
}

// Names that a program made for people would expand or that leave little
// room for a temporary name.
TEST_F(SftpSave, BracedAndLongNamesOpenAndSave) {
    const std::string longName = std::string(251, 'n') + ".txt";  // 255 bytes: no room for ".bak"
    for (const std::string& name : {std::string("{a,b}.txt"), std::string("{news}"), longName}) {
        SCOPED_TRACE(name.substr(0, 20));
        const fs::path file = server.files() / name;
        WriteFile(file, "old text\n");
        const FileState read = client->Fetch(AddressFor(server, name), local / "read", work);
        EXPECT_EQ(ReadFile(local / "read"), "old text\n");
        client->Put(AddressFor(server, name), PutRequest{local / "new", local / "read", read, false}, work);
        EXPECT_EQ(ReadFile(file), "new text, longer\n");
        std::vector<std::string> expected{name, "news.txt"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(server.files()), expected);
        fs::remove(file);
    }
}

// A legal user name that ssh's own configuration syntax cannot carry (a
// space ends the value there) still logs in.
TEST(SftpAwkwardLogin, AUserNameOfAnyLegalFormLogsIn) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a user";
    const std::string name = "site owner";
    const std::string quoted = "'" + name + "'";
    std::system(("userdel " + quoted + " 2>/dev/null").c_str());
    ASSERT_EQ(std::system(("useradd --badname -M -N -g nogroup -s /usr/sbin/nologin -p '*' " + quoted).c_str()), 0);
    struct Remove {
        std::string user;
        ~Remove() { std::system(("userdel " + user).c_str()); }
    } remove{quoted};
    SshdServer::Options options;
    options.login = name;
    SshdServer server(options);
    server.TrustHostKey();
    fs::permissions(server.files(), fs::perms(0777));
    WriteFile(server.files() / "news.txt", "old text\n");
    fs::permissions(server.files() / "news.txt", fs::perms(0666));
    LocalFolder local;
    ScriptedQuestions questions;
    remote::Work work{nullptr, nullptr, &questions};
    auto client = ClientFor(server);
    const auto address = AddressFor(server, "news.txt");
    ASSERT_EQ(address.user, name);
    const FileState state = client->Fetch(address, local / "read", work);
    WriteFile(local / "new", "new text\n");
    client->Put(address, {local / "new", local / "read", state, false}, work);
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "new text\n");
}

// A login that may write news.txt but not give a new file its owner (neither
// root nor the owner): the new text goes into the file itself, behind a
// complete copy of the old text, so that it stays the same file, its owner's.
TEST(SftpSaveAsAnotherLogin, WritesIntoTheFileWhichStaysItsOwners) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to make the files of another login";
    SshdServer::Options options;
    options.login = "nobody";
    SshdServer server(options);
    server.TrustHostKey();
    fs::permissions(server.files(), fs::perms(0777));
    const fs::path news = server.files() / "news.txt";
    WriteFile(news, "old text, long\n");
    ASSERT_EQ(::chown(news.c_str(), 1234, 4321), 0);
    ASSERT_EQ(::chmod(news.c_str(), 0666), 0);
    const ino_t inode = LStatOf(news).st_ino;
    LocalFolder local;
    ScriptedQuestions questions;
    remote::Work work{nullptr, nullptr, &questions};
    auto client = ClientFor(server);
    const auto address = AddressFor(server, "news.txt");
    FileState state = client->Fetch(address, local / "read", work);
    for (const std::string text : {"the new text, longer\n", "short\n"}) {
        SCOPED_TRACE(text);
        WriteFile(local / "new", text);
        const PutResult put = client->Put(address, {local / "new", local / "read", state, true}, work);
        state = put.state;
        fs::copy_file(local / "new", local / "read", fs::copy_options::overwrite_existing);
        EXPECT_TRUE(put.inPlace);
        EXPECT_TRUE(put.warnings.empty()) << put.warnings.front();
        EXPECT_EQ(ReadFile(news), text);
        const struct stat st = LStatOf(news);
        EXPECT_EQ(st.st_ino, inode);
        EXPECT_EQ(st.st_uid, 1234u);
        EXPECT_EQ(st.st_gid, 4321u);
        EXPECT_EQ(st.st_mode & 07777, 0666u);
        // The backup is the copy made before writing: the login's, open to it alone.
        EXPECT_EQ(ReadFile(server.files() / "news.txt.bak"), "old text, long\n");
        EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
    }
    EXPECT_EQ(LStatOf(server.files() / "news.txt.bak").st_uid, 65534u);
}

// The host key accepted once holds for the program's run: open and two saves
// ask once, and the user's known hosts stay as they were.
TEST(SftpConnectOnce, HoldsForTheProgramsRun) {
    SshdServer server;
    LocalFolder local;
    ScriptedQuestions questions;
    questions.hostKeyAnswer = remote::HostKeyAnswer::ConnectOnce;
    remote::Work work{nullptr, nullptr, &questions};
    auto client = ClientFor(server);
    WriteFile(server.files() / "news.txt", "old\n");
    WriteFile(local / "new", "new\n");
    const auto address = AddressFor(server, "news.txt");
    FileState state = client->Fetch(address, local / "read", work);
    for (int i = 0; i < 2; ++i) state = client->Put(address, {local / "new", local / "read", state, true}, work).state;
    EXPECT_EQ(questions.hostKeyCalls.size(), 1u);
    EXPECT_EQ(ReadFile(server.knownHosts()), "");
}

// One login serves the open and the saves after it: the key's passphrase is
// asked once (no answer is kept here), and a connection the server dropped
// meanwhile is made again for the next save.
TEST(SftpKeptConnection, OneLoginServesTheOpenAndTheSaves) {
    SshdServer::Options options;
    options.keyPassphrase = "correct horse";
    SshdServer server(options);
    server.TrustHostKey();
    LocalFolder local;
    ScriptedQuestions questions;
    questions.secret = "correct horse";
    remote::Work work{nullptr, nullptr, &questions};
    auto client = ClientFor(server);
    WriteFile(server.files() / "news.txt", "old\n");
    WriteFile(local / "new", "new\n");
    const auto address = AddressFor(server, "news.txt");
    FileState state = client->Fetch(address, local / "read", work);
    for (int i = 0; i < 2; ++i) state = client->Put(address, {local / "new", local / "read", state, true}, work).state;
    EXPECT_EQ(questions.secretCalls.size(), 1u);

    server.KillSessions();
    WriteFile(local / "newer", "newer\n");
    client->Put(address, {local / "newer", local / "read", state, true}, work);
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "newer\n");
    EXPECT_EQ(questions.secretCalls.size(), 2u);
}

// A user's ssh that keeps a shared connection for minutes (ControlMaster
// auto, ControlPersist): the master ssh forks holds whatever it was given,
// but an open or save ends when ssh itself has ended.
TEST(SftpSshSetup, AConnectionSharedForMinutesHoldsNothingUp) {
    SshdServer server;
    server.TrustHostKey();
    LocalFolder local;
    {
        std::ofstream config(server.clientConfig(), std::ios::app);
        config << "  ControlMaster auto\n  ControlPath " << server.folder().string() << "/cm-%C\n  ControlPersist 10m\n";
    }
    ScriptedQuestions questions;
    remote::Work work{nullptr, nullptr, &questions};
    auto client = ClientFor(server);
    WriteFile(server.files() / "news.txt", "old\n");
    WriteFile(local / "new", "new\n");
    const auto address = AddressFor(server, "news.txt");
    const FileState read = client->Fetch(address, local / "read", work);
    client->Put(address, {local / "new", local / "read", read, true}, work);
    EXPECT_EQ(ReadFile(server.files() / "news.txt"), "new\n");
    bool shared = false;  // the master's socket, named by a hash
    for (const auto& entry : fs::directory_iterator(server.folder()))
        shared = shared || entry.path().filename().string().rfind("cm-", 0) == 0;
    EXPECT_TRUE(shared) << "no master connection was made";
    const std::string stop = "ssh -F " + server.clientConfig().string() + " -O exit -p " +
                             std::to_string(server.port()) + " 127.0.0.1 2>/dev/null";
    EXPECT_EQ(std::system(stop.c_str()), 0);
}

// What the server saw: every save moves the new text once, syncs it before
// the rename, makes the backup without moving the old text again, and
// renames in one step.
class SftpSaveSeenByTheServer : public SftpSave {
protected:
    SftpSaveSeenByTheServer() : SftpSave(Logging()) {}
    static SshdServer::Options Logging() {
        SshdServer::Options options;
        options.separateSftpServer = true;
        return options;
    }
};

TEST_F(SftpSaveSeenByTheServer, OneUploadSyncedBeforeTheRenameAndALinkForTheBackup) {
    const FileState read = Read();
    const std::size_t before = server.sftpLog().size();
    Save(read);
    const std::string log = server.sftpLog().substr(before);
    EXPECT_EQ(Count(log, {"open \"", "\" flags ", "WRITE"}), 1u) << log;
    EXPECT_EQ(Count(log, {"open \"", "\" flags READ"}), 0u) << log;
    EXPECT_EQ(Count(log, {"request ", ": hardlink"}), 1u) << log;
    const std::size_t fsync = log.find("fsync"), rename = log.find("posix-rename");
    ASSERT_NE(fsync, std::string::npos) << log;
    ASSERT_NE(rename, std::string::npos) << log;
    EXPECT_LT(fsync, rename);
    EXPECT_EQ(Count(log, {"bytes read 0 written 17"}), 1u) << log;
}

// Overwrite after a change found at the last look puts the text already
// uploaded in place: it goes up once. Other text goes up anew.
TEST_F(SftpSaveSeenByTheServer, OverwriteAfterAChangeDuringTheUploadUploadsNothingAgain) {
    BigNewText();
    for (const bool sameText : {true, false}) {
        SCOPED_TRACE(sameText ? "same text" : "other text");
        WriteFile(news, "old text\n");
        SetTime(news, 1600000000);
        fs::remove(server.files() / "news.txt.bak");
        const FileState read = Read();
        const std::size_t before = server.sftpLog().size();
        AtHalf([this] { WriteFile(news, "the news script's new article\nold text\n"); });
        EXPECT_THROW(Save(read, "big"), RemoteError);
        work.progress = nullptr;
        if (!sameText) WriteFile(local / "big", ReadFile(local / "big") + "one more\n");
        client->Put(AddressFor(server, "news.txt"), PutRequest{local / "big", local / "read", std::nullopt, true},
                    work);
        const std::string log = server.sftpLog().substr(before);
        EXPECT_EQ(Count(log, {"open \"", "\" flags ", "WRITE"}), sameText ? 1u : 2u) << log;
        EXPECT_EQ(ReadFile(news), ReadFile(local / "big"));
        EXPECT_EQ(ReadFile(server.files() / "news.txt.bak"), "the news script's new article\nold text\n");
        EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
        EXPECT_EQ(LStatOf(news).st_mode & 07777, 0664u);
    }
}

// A server whose sftp-server stopped answering while sshd still does is given
// up after the reply timeout, with the file as it was and nothing left.
TEST_F(SftpSaveSeenByTheServer, AStuckServerIsGivenUpAndTheFileIsAsItWas) {
    BigNewText();
    remote::SftpSetup setup = SetupFor(server);
    setup.replyTimeout = std::chrono::seconds(2);
    client = remote::MakeSftpClient(setup);
    const FileState read = Read();
    std::vector<pid_t> stopped;
    AtHalf([&] {
        stopped = server.SftpServers();
        for (pid_t pid : stopped) ::kill(pid, SIGSTOP);
    });
    try {
        Save(read, "big");
        ADD_FAILURE() << "saved";
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::Failed);
        EXPECT_FALSE(e.outcomeUnknown());
        EXPECT_NE(std::string(e.what()).find("did not answer"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(stopped.empty());
    for (pid_t pid : stopped) ::kill(pid, SIGKILL), ::kill(pid, SIGCONT);
    EXPECT_EQ(ReadFile(news), "old text\n");
    EXPECT_EQ(Names(server.files()), (std::vector<std::string>{"news.txt"}));
}

}  // namespace
}  // namespace stampwright::testing
