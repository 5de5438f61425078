#include <gtest/gtest.h>

#include "remote/remote_file.h"
#include "remote/sftp_commands.h"

namespace stampwright::remote::sftp {
namespace {

TEST(SftpQuote, QuotesEscapesAndRefusesControlCharacters) {
    struct Case {
        const char* path;
        const char* quoted;
    } cases[] = {
        {"news.txt", R"("news.txt")"},
        {"/var/www/my news.txt", R"("/var/www/my news.txt")"},
        // glob characters stay as they are: sftp escapes them inside quotes
        {"a*b?[c].txt", R"("a*b?[c].txt")"},
        {R"(say "hi"\x.txt)", R"("say \"hi\"\\x.txt")"},
        {"#not a comment", R"("#not a comment")"},
        {"-rf", R"("./-rf")"},
    };
    for (const auto& c : cases) EXPECT_EQ(Quote(c.path), c.quoted) << c.path;
    for (const char* bad : {"a\nrm x", "tab\there", "bell\a", "del\x7f"}) {
        try {
            Quote(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const RemoteError& error) {
            EXPECT_EQ(error.kind(), RemoteError::Kind::Failed);
        }
    }
}

TEST(SftpLsLine, ReadsSizeModeAndKind) {
    struct Case {
        const char* line;
        std::uint64_t size;
        unsigned mode;
        bool regular;
    } cases[] = {
        {"-rw-r--r--    ? 0        0            12 Jan  5 10:23 news.txt", 12, 0644, true},
        {"-rw-r-----    1 1000     1000   68719476736 Jan  5  2021 big file.txt", 68719476736ULL, 0640, true},
        {"-rwsr-sr-T    ? root     root            6 Dec 16 07:58 odd", 6, 07754, true},
        {"drwxr-xr-x    ? 0        0          4096 Jan  5 10:23 folder", 4096, 0755, false},
    };
    for (const auto& c : cases) {
        auto entry = ParseLsLine(c.line);
        ASSERT_TRUE(entry) << c.line;
        EXPECT_EQ(entry->size, c.size) << c.line;
        EXPECT_EQ(entry->mode, c.mode) << c.line;
        EXPECT_EQ(entry->regular, c.regular) << c.line;
    }
    for (const char* bad : {"", "Can't ls: \"/x\" not found", "-rw-r--r-- ? 0 0 twelve Jan 5 news"})
        EXPECT_FALSE(ParseLsLine(bad)) << bad;
}

TEST(SftpHostKeyPrompt, ReadsTypeAndFingerprint) {
    const char* prompt =
        "The authenticity of host '[127.0.0.1]:22999 ([127.0.0.1]:22999)' can't be established.\n"
        "ED25519 key fingerprint is SHA256:7RxkYk3BlnnnCc6O6P4p+jgdhTaTfgfWXeAS0UrWGQ0.\n"
        "This key is not known by any other names.\n"
        "Are you sure you want to continue connecting (yes/no/[fingerprint])? ";
    auto question = ParseHostKeyPrompt(prompt);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->keyType, "ED25519");
    EXPECT_EQ(question->fingerprint, "SHA256:7RxkYk3BlnnnCc6O6P4p+jgdhTaTfgfWXeAS0UrWGQ0");
    EXPECT_FALSE(ParseHostKeyPrompt("root@127.0.0.1's password: "));
    EXPECT_FALSE(ParseHostKeyPrompt("Enter passphrase for key '/root/.ssh/id_ed25519': "));
}

TEST(SftpSshConfig, ReadsKnownHostsAndChecking) {
    auto config = ParseSshG(
        "user root\nstricthostkeychecking true\nconnecttimeout none\nserveraliveinterval 30\n"
        "userknownhostsfile /root/.ssh/known_hosts /root/.ssh/known_hosts2\n");
    EXPECT_EQ(config.strictHostKeyChecking, "true");
    EXPECT_EQ(config.userKnownHostsFiles, (std::vector<std::string>{"/root/.ssh/known_hosts", "/root/.ssh/known_hosts2"}));
    EXPECT_FALSE(config.connectTimeoutSet);
    EXPECT_TRUE(config.serverAliveSet);
    EXPECT_EQ(ParseExtensionLine("debug2: Server supports extension \"posix-rename@openssh.com\" revision 1"),
              "posix-rename@openssh.com");
    EXPECT_FALSE(ParseExtensionLine("debug2: Unrecognised server extension \"home-directory\""));
}

}  // namespace
}  // namespace stampwright::remote::sftp
