// What the client reads in a server's replies and how it writes paths for
// curl: the parts a real server shows only one way of.
#include <gtest/gtest.h>

#include "remote/ftp_paths.h"
#include "remote/ftp_replies.h"

using namespace stampwright::remote;
using namespace stampwright::remote::ftp;

TEST(FtpReplies, LastReplyTakesTheWholeOfAMultiLineOne) {
    const std::vector<std::string> lines = {"220 welcome",     "200 Type set",      "250-Listing \"/a\":",
                                            " type=file;unix.mode=0640; /a", "250 End"};
    const Reply reply = LastReply(lines);
    EXPECT_EQ(reply.code, 250);
    EXPECT_EQ(reply.text, "250-Listing \"/a\":\n type=file;unix.mode=0640; /a\n250 End");
    EXPECT_EQ(LastReply({"213 12", "550 No such file."}).text, "550 No such file.");
    EXPECT_EQ(LastReply({}).code, 0);
}

TEST(FtpReplies, SizeAndTime) {
    struct Case {
        std::string line;
        std::optional<std::uint64_t> size;
        std::optional<std::int64_t> time;
    };
    const Case cases[] = {
        {"213 0", 0, std::nullopt},
        {"213 68719476736", 68719476736ull, std::nullopt},
        {"213 19700101000000", 19700101000000ull, 0},
        {"213 20240229235959", 20240229235959ull, 1709251199},
        {"213 20240229235959.123", std::nullopt, 1709251199},  // fractions are dropped
        {"213 20241301000000", 20241301000000ull, std::nullopt},
        {"550 news.txt: No such file", std::nullopt, std::nullopt},
        {"213 12x", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Reply reply = LastReply({c.line});
        EXPECT_EQ(SizeOf(reply), c.size);
        EXPECT_EQ(TimeOf(reply), c.time);
    }
}

TEST(FtpReplies, ModeFromFactsAndListLines) {
    EXPECT_EQ(ModeOfFacts(LastReply({"250-x", " modify=1;UNIX.mode=0640;size=3; /n", "250 End"})), 0640u);
    EXPECT_EQ(ModeOfFacts(LastReply({"250-x", " type=file;unix.mode=0o604; /n", "250 End"})), 0604u);
    EXPECT_EQ(ModeOfFacts(LastReply({"250-x", " type=file;size=3; /unix.mode=0777", "250 End"})), std::nullopt);
    EXPECT_EQ(ModeOfFacts(LastReply({"500 Unknown command"})), std::nullopt);

    struct Case {
        const char* line;
        std::optional<unsigned> mode;
    };
    const Case cases[] = {
        {"-rw-r-----    1 1000     1000            3 Dec 16 07:58 news.txt", 0640u},
        {"-rwsr-sr-t 1 u g 3 Dec 16 07:58 x", 07755u},
        {"-rwSr--r-- 1 u g 3 Dec 16 07:58 x", 04644u},
        {"drwxr-xr-x 2 u g 4096 Dec 16 07:58 folder", std::nullopt},
        {"-rw-r--r?- 1 u g 3 Dec 16 07:58 x", std::nullopt},
        {"total 8", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ModeOfListLine(c.line), c.mode) << c.line;
}

TEST(FtpPaths, UrlsKeepThePathWholeAndControlCharactersOut) {
    Address a{Protocol::Ftps, "u", "example.org", 0, "/my site/news.txt"};
    EXPECT_EQ(FileUrl(a, a.path), "ftp://example.org:21/%2Fmy%20site/news.txt");
    EXPECT_EQ(FileUrl(a, "news #1?.txt"), "ftp://example.org:21/news%20%231%3F.txt");
    a.host = "fe80::1%eth0";
    a.port = 2121;
    EXPECT_EQ(ServerUrl(a), "ftp://[fe80::1%25eth0]:2121/");

    for (const char* bad : {"news.txt\r\nDELE x", "news\n.txt", "a\tb", "x\x7f", ""})
        EXPECT_TRUE(WhyUnusablePath(bad)) << bad;
    EXPECT_FALSE(WhyUnusablePath("/my site/ünïcode news.txt"));

    const Address file{Protocol::Ftps, "u", "h", 0, "/a/news.txt"};
    const std::string temporary = TemporarySibling(file, "new");
    EXPECT_EQ(temporary.rfind("/a/.news.txt.stampwright-new-", 0), 0u) << temporary;
    EXPECT_NE(temporary, TemporarySibling(file, "new"));
}
