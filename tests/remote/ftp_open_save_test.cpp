// Opening and saving news.txt on a real FTPS server: the bytes, the state a
// later save checks, the permission bits kept, the backup, and a file the
// server's other users changed or removed meanwhile.
#include <gtest/gtest.h>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"

using namespace stampwright::remote;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::LocalFolder;
using stampwright::testing::ScriptedQuestions;

namespace {

// Runs whole opens and saves through a client and compares the served folder with what the calls
// returned. Open fetches into the local file read, and Save passes that file on as the text that
// was read, along with a state the test supplies, usually the one from Open. A save with that
// state is refused if the server's file no longer matches it; a save without one goes ahead. The
// derived fixtures run the same helpers against servers with one option switched off.
const std::string kOld = "1700000000|Old news|body\n1600000000|Older|x\n";
// CRLF here and LF in kOld: a transfer that converted line ends either way would change the bytes
// and fail the comparisons.
const std::string kNew = "1700000001|New news|body\r\n1600000000|Older|x\r\n";

// Opened as binary so that no line end is converted on reading. A file that cannot be opened reads
// as an empty string.
std::string ReadLocal(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FtpOpenSave : public ::testing::Test {
protected:
    explicit FtpOpenSave(FtpsTestServer::Options options = {}) : server(options) {
        questions.password = FtpsTestServer::kPassword;
        work.questions = &questions;
        // The server's certificate is given as the authority, so that the tests can expect no
        // question about it.
        client = MakeFtpClient(options.tls ? Protocol::Ftps : Protocol::Ftp, {server.certificate().string()});
    }

    // Opens path, as the window does, into a local copy.
    FileState Open(const std::string& path) { return client->Fetch(server.AddressOf(path), local.path / "read", work); }
    PutResult Save(const std::string& path, const std::string& text, std::optional<FileState> expected,
                   bool keepBackup = false) {
        PutRequest request;
        request.newText = local.Write("new", text);
        // Still the text of the last Open, even after a save. The backup test therefore writes the
        // saved text there itself before it saves again.
        request.asRead = local.path / "read";
        request.expected = expected;
        request.keepBackup = keepBackup;
        return client->Put(server.AddressOf(path), request, work);
    }

    FtpsTestServer server;
    ScriptedQuestions questions;
    Work work;
    // Declared after server and so destroyed before it, while the server is still there.
    std::unique_ptr<Client> client;
    LocalFolder local;
};

TEST_F(FtpOpenSave, OpenAndSaveKeepBytesStateAndMode) {
    // Absolute, in the login folder, and with spaces: the path goes whole.
    struct Case {
        std::string onServer, inAddress;
    };
    const Case cases[] = {
        {"news.txt", "/news.txt"}, {"news.txt", "news.txt"}, {"my site/the news.txt", "/my site/the news.txt"}};
    // Each turn opens once and saves once, so the three rows add up to the six password questions
    // checked at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inAddress);
        server.Write(c.onServer, kOld, 0640);
        const FileState read = Open(c.inAddress);
        EXPECT_EQ(ReadLocal(local.path / "read"), kOld);
        // The local copy is for its owner alone, although the server's file is 0640: the server's
        // mode comes back in the state and is not put on the copy.
        EXPECT_EQ(std::filesystem::status(local.path / "read").permissions(), std::filesystem::perms(0600));
        EXPECT_EQ(read.size, kOld.size());
        EXPECT_EQ(read.mtime, server.MtimeOf(c.onServer));
        EXPECT_EQ(read.mode, 0640u);

        const PutResult saved = Save(c.inAddress, kNew, read);
        EXPECT_EQ(server.Read(c.onServer), kNew);
        EXPECT_EQ(server.ModeOf(c.onServer), 0640u);
        EXPECT_TRUE(saved.atomic);
        EXPECT_EQ(saved.backup, PutResult::Backup::NotAsked);
        // The state must describe the file as saved, not as read, because the next save is checked
        // against it.
        EXPECT_EQ(saved.state.size, kNew.size());
        EXPECT_EQ(saved.state.mtime, server.MtimeOf(c.onServer));
        EXPECT_EQ(saved.state.mode, 0640u);
        const std::filesystem::path folder = std::filesystem::path(c.onServer).parent_path();
        const std::string name = std::filesystem::path(c.onServer).filename();
        // A single name: nothing the save used on its way may stay beside the file.
        EXPECT_EQ(server.Names(folder.string()), std::vector<std::string>{name});
    }
    // One password asked for each call, never again.
    EXPECT_EQ(questions.secretsAgain, std::vector<bool>(6, false));
    EXPECT_TRUE(questions.fingerprints.empty());
}

TEST_F(FtpOpenSave, BackupIsMadeOnceFromTheTextAsRead) {
    server.Write("news.txt", kOld, 0600);
    const FileState read = Open("/news.txt");
    const PutResult first = Save("/news.txt", kNew, read, true);
    EXPECT_EQ(first.backup, PutResult::Backup::Made);
    EXPECT_EQ(server.Read("news.txt.bak"), kOld);
    // The backup takes the mode of the file, so a text that others could not read does not become
    // readable through its copy.
    EXPECT_EQ(server.ModeOf("news.txt.bak"), 0600u);

    // Puts into read what the server now holds. A backup wrongly made again would then contain
    // kNew and fail the check against kOld below.
    local.Write("read", kNew);
    // Goes on from the state the first save returned, with no open in between.
    const PutResult second = Save("/news.txt", "third\n", first.state, true);
    EXPECT_EQ(second.backup, PutResult::Backup::Existed);
    EXPECT_EQ(server.Read("news.txt.bak"), kOld);
    EXPECT_EQ(server.Read("news.txt"), "third\n");
    EXPECT_EQ(server.Names(), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
}

TEST_F(FtpOpenSave, AFileChangedOrRemovedOnTheServerIsLeftAlone) {
    const std::string theirs = "1800000000|Theirs|y\n" + kOld;
    server.Write("news.txt", kOld);
    const FileState read = Open("/news.txt");

    server.Write("news.txt", theirs);
    try {
        Save("/news.txt", kNew, read, true);
        FAIL() << "saved over a changed file";
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::ChangedOnServer);
        // A changed file and a removed one both come as ChangedOnServer; removed() tells them
        // apart.
        EXPECT_FALSE(e.removed());
    }
    EXPECT_EQ(server.Read("news.txt"), theirs);
    // Same size, another time: changed all the same.
    server.Write("news.txt", kOld);
    std::filesystem::last_write_time(server.root() / "news.txt",
                                      std::filesystem::last_write_time(server.root() / "news.txt") -
                                          std::chrono::hours(1));
    EXPECT_THROW(Save("/news.txt", kNew, read), RemoteError);
    EXPECT_EQ(server.Read("news.txt"), kOld);
    // The first refused save had asked for a backup, so this also shows that a refusal leaves no
    // news.txt.bak behind.
    EXPECT_EQ(server.Names(), std::vector<std::string>{"news.txt"});

    std::filesystem::remove(server.root() / "news.txt");
    try {
        Save("/news.txt", kNew, read);
        FAIL() << "saved over a removed file";
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::ChangedOnServer);
        EXPECT_TRUE(e.removed());
    }
    // The refused save must not bring back a file that someone removed.
    EXPECT_TRUE(server.Names().empty());

    // The user said to save anyway: whatever is there goes.
    const PutResult saved = Save("/news.txt", kNew, std::nullopt);
    EXPECT_EQ(server.Read("news.txt"), kNew);
    server.Write("news.txt", theirs);
    // The save before this one found no file and created it; this one finds another text and
    // replaces it. Neither is refused, since no state is expected.
    Save("/news.txt", kNew, std::nullopt);
    EXPECT_EQ(server.Read("news.txt"), kNew);
    EXPECT_EQ(saved.state.size, kNew.size());
}

TEST_F(FtpOpenSave, MissingFileAndCommandInPathAreRefused) {
    // The file that the DELE in the first path below would remove; finding it at the end shows
    // that the command was not carried out.
    server.Write("other.txt", kOld);
    try {
        Open("/news.txt");
        FAIL();
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::NotFound);
    }
    // FTP commands end at a line break, so the first path would send a second command after its
    // own. The other has a bare line feed, which must be refused as well.
    for (const std::string path : {"/news.txt\r\nDELE other.txt", "/news\n.txt"}) {
        // The open of the missing file above asked for a password, and that entry would look like
        // a connection made for this path.
        questions.secretsAgain.clear();
        EXPECT_THROW(Open(path), RemoteError);
        EXPECT_THROW(Save(path, kNew, std::nullopt), RemoteError);
        EXPECT_TRUE(questions.secretsAgain.empty()) << "it connected";
    }
    EXPECT_EQ(server.Names(), std::vector<std::string>{"other.txt"});
}

class PlainFtp : public FtpOpenSave {
protected:
    // With tls false the base constructor also picks the plain FTP protocol for the client.
    PlainFtp() : FtpOpenSave(FtpsTestServer::Options{false, true}) {}
};

TEST_F(PlainFtp, OpensAndSavesWithoutTlsButFtpsNeverFallsBackToIt) {
    server.Write("news.txt", kOld, 0604);
    const FileState read = Open("/news.txt");
    EXPECT_EQ(read.mode, 0604u);
    Save("/news.txt", kNew, read);
    EXPECT_EQ(server.Read("news.txt"), kNew);
    EXPECT_EQ(server.ModeOf("news.txt"), 0604u);

    questions.secretsAgain.clear();
    Address address = server.AddressOf("/news.txt");
    // Only the protocol changes; host and port still lead to the server without TLS, so the client
    // must fail rather than log in unprotected.
    address.protocol = Protocol::Ftps;
    try {
        MakeFtpClient(Protocol::Ftps)->Fetch(address, local.path / "read", work);
        FAIL() << "read without TLS";
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::Failed) << e.what();
    }
}

class NoMlst : public FtpOpenSave {
protected:
    NoMlst() : FtpOpenSave(FtpsTestServer::Options{true, false}) {}
};

TEST_F(NoMlst, ModeComesFromTheListing) {
    server.Write("news.txt", kOld, 0604);
    const FileState read = Open("/news.txt");
    // The mode must be found without the stat option too: the save needs it to give the new file
    // the same 0604.
    EXPECT_EQ(read.mode, 0604u);
    EXPECT_EQ(read.size, kOld.size());
    Save("/news.txt", kNew, read);
    EXPECT_EQ(server.ModeOf("news.txt"), 0604u);
}

class NoReplace : public FtpOpenSave {
protected:
    NoReplace() : FtpOpenSave(FtpsTestServer::Options{true, true, false}) {}
};

TEST_F(NoReplace, ReplacesInStepsOnlyWhenTheUserSaysSo) {
    server.Write("news.txt", kOld, 0640);
    const FileState read = Open("/news.txt");
    questions.replace = false;
    try {
        Save("/news.txt", kNew, read);
        FAIL() << "replaced without asking";
    } catch (const RemoteError& e) {
        EXPECT_EQ(e.kind(), RemoteError::Kind::Stopped) << e.what();
    }
    EXPECT_EQ(questions.replaceAsked, 1);
    EXPECT_EQ(server.Read("news.txt"), kOld);
    // After the user's no, the folder is as before: no part of the new text is left under another
    // name.
    EXPECT_EQ(server.Names(), std::vector<std::string>{"news.txt"});

    questions.replace = true;
    // The state from the first open still holds, because the refused save left the file and its
    // time untouched.
    const PutResult saved = Save("/news.txt", kNew, read, true);
    // Tells the caller that the new text did not take the old one's place in a single step.
    EXPECT_FALSE(saved.atomic);
    EXPECT_EQ(saved.backup, PutResult::Backup::Made);
    EXPECT_EQ(server.Read("news.txt"), kNew);
    EXPECT_EQ(server.ModeOf("news.txt"), 0640u);
    // The old file, which makes way for the new one, must not remain under a third name; its text
    // lives on only in the backup.
    EXPECT_EQ(server.Names(), (std::vector<std::string>{"news.txt", "news.txt.bak"}));
}

}  // namespace
