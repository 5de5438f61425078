// A news.txt that is a symbolic link on the FTP server is saved as a local
// one is: into the file it leads to, with the backup beside that file, the
// link staying a link; a link that leads to no file changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ftp_test_questions.h"
#include "ftps_server.h"
#include "remote/clients.h"

using namespace stampwright::remote;
using stampwright::testing::FtpsTestServer;
using stampwright::testing::LocalFolder;
using stampwright::testing::ScriptedQuestions;

namespace {

namespace fs = std::filesystem;

const std::string kOld = "1700000000|Old news|body\n";
const std::string kNew = "1700000001|New news|body\n1600000000|Older|x\n";

class FtpLinks : public ::testing::TestWithParam<bool> {
protected:
    FtpLinks() : server(FtpsTestServer::Options{.stat = GetParam()}) {
        questions.password = FtpsTestServer::kPassword;
        work.questions = &questions;
    }
    void Link(const std::string& link, const std::string& target) const {
        fs::create_directories((server.root() / link).parent_path());
        fs::create_symlink(target, server.root() / link);
    }
    PutResult Save(const std::string& path, std::optional<FileState> expected) {
        PutRequest request;
        request.newText = local.Write("new", kNew);
        request.asRead = local.Write("read", kOld);
        request.expected = expected;
        request.keepBackup = true;
        return client->Put(server.AddressOf(path), request, work);
    }
    // Every entry under the served folder, links by what they name.
    std::vector<std::string> Tree(const fs::path& folder = {}) const {
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(server.root() / folder)) {
            const fs::path name = folder / entry.path().filename();
            if (entry.is_symlink()) {
                entries.push_back(name.string() + " -> " + fs::read_symlink(entry.path()).string());
            } else if (fs::is_directory(fs::symlink_status(entry.path()))) {
                for (const std::string& inner : Tree(name)) entries.push_back(inner);
            } else {
                entries.push_back(name.string());
            }
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    FtpsTestServer server;
    ScriptedQuestions questions;
    Work work;
    LocalFolder local;
    std::unique_ptr<Client> client = MakeFtpClient(Protocol::Ftps, {server.certificate().string()});
};

TEST_P(FtpLinks, ALinkIsWrittenThroughAndStaysALink) {
    struct Case {
        std::string path;                                  // as the address names it
        std::vector<std::pair<std::string, std::string>> links;  // link, target
        std::string file;                                  // where the text is, under the root
    };
    const Case cases[] = {
        {"/news.txt", {{"news.txt", "real/news.txt"}}, "real/news.txt"},
        {"site/news.txt", {{"site/news.txt", "../real/news.txt"}}, "real/news.txt"},
        // A link to a link: the file at the end is saved.
        {"/news.txt", {{"news.txt", "site/current.txt"}, {"site/current.txt", "../real/./news.txt"}}, "real/news.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " -> " + c.links.front().second);
        for (const auto& entry : fs::directory_iterator(server.root())) fs::remove_all(entry.path());
        server.Write(c.file, kOld, 0640);
        for (const auto& [link, target] : c.links) Link(link, target);
        const std::vector<std::string> before = Tree();

        const FileState read = client->Fetch(server.AddressOf(c.path), local.path / "read", work);
        const PutResult saved = Save(c.path, read);
        EXPECT_EQ(saved.backup, PutResult::Backup::Made);
        EXPECT_TRUE(saved.warnings.empty());
        EXPECT_EQ(server.Read(c.file), kNew);
        EXPECT_EQ(server.Read(c.file + ".bak"), kOld);
        EXPECT_EQ(server.ModeOf(c.file), 0640u);
        // The links as they were, the backup beside the file, nothing else.
        std::vector<std::string> expected = before;
        expected.push_back(c.file + ".bak");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Tree(), expected);

        // The state given back is the file's: the next save goes on from it.
        PutRequest again;
        again.newText = local.Write("newer", kOld + kNew);
        again.asRead = local.Write("read", kNew);
        again.expected = saved.state;
        EXPECT_NO_THROW(client->Put(server.AddressOf(c.path), again, work));
        EXPECT_EQ(server.Read(c.file), kOld + kNew);
    }
}

TEST_P(FtpLinks, ALinkToNoFileChangesNothing) {
    server.Write("real/news.txt", kOld);
    struct Case {
        std::string name;
        std::string target;
        std::string said;
    };
    const Case cases[] = {
        {"to nothing", "gone.txt", "which this login cannot find on the server"},
        {"to no regular file", "pipe", "which is no file"},
        // The server's disk path, which the login's view of the server does not have.
        {"absolute", (server.root() / "real/news.txt").string(), "which this login cannot find on the server"},
        {"in a loop", "loop.txt", "more than 8 links"},
    };
    Link("loop.txt", "news.txt");
    ASSERT_EQ(::mkfifo((server.root() / "pipe").c_str(), 0644), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(server.root() / "news.txt");
        Link("news.txt", c.target);
        const std::vector<std::string> before = Tree();
        try {
            Save("news.txt", FileState{kOld.size(), server.MtimeOf("real/news.txt"), 0644u, false});
            ADD_FAILURE() << "saved";
        } catch (const RemoteError& e) {
            EXPECT_EQ(e.kind(), RemoteError::Kind::Failed) << e.what();
            EXPECT_FALSE(e.outcomeUnknown());
            const std::string what = e.what();
            EXPECT_NE(what.find("news.txt on the server is a link"), std::string::npos) << what;
            EXPECT_NE(what.find(c.said), std::string::npos) << what;
            EXPECT_NE(what.find("nothing was changed"), std::string::npos) << what;
        }
        EXPECT_EQ(Tree(), before);
        EXPECT_EQ(server.Read("real/news.txt"), kOld);
    }
}

INSTANTIATE_TEST_SUITE_P(Listing, FtpLinks, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ByStat" : "ByList"; });

}  // namespace
