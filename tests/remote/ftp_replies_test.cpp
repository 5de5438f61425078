// What the client reads in a server's replies and how it writes paths for
// curl: the parts a real server shows only one way of.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <locale>

#include "ftp_test_questions.h"

#include "remote/ftp_paths.h"
#include "remote/ftp_replies.h"
#include "remote/temporary_names.h"

using namespace stampwright::remote;
using namespace stampwright::remote::ftp;

// The reply is picked out of the lines of a longer exchange: the greeting and the 200 before it
// fall away, while the lines from "250-" to "250 " stay together. The middle line opens with a
// blank instead of a code, so a reader going by the last line alone would lose the facts it
// carries.
TEST(FtpReplies, LastReplyTakesTheWholeOfAMultiLineOne) {
    const std::vector<std::string> lines = {"220 welcome",     "200 Type set",      "250-Listing \"/a\":",
                                            " type=file;unix.mode=0640; /a", "250 End"};
    const Reply reply = LastReply(lines);
    EXPECT_EQ(reply.code, 250);
    EXPECT_EQ(reply.text, "250-Listing \"/a\":\n type=file;unix.mode=0640; /a\n250 End");
    EXPECT_EQ(LastReply({"213 12", "550 No such file."}).text, "550 No such file.");
    // No lines give code 0, which is no FTP code, rather than a failure.
    EXPECT_EQ(LastReply({}).code, 0);
}

TEST(FtpReplies, ListingLinesEndAtAnyBreakAndSkipEmptyOnes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    // A break is an LF together with a CR right before it; a CR elsewhere belongs to the line. In
    // "\r\n\na\n\r\n\nb\n\n" just "a" and "b" remain, but a line of one blank is not empty and is
    // kept.
    const Case cases[] = {
        {"CR LF", "a\r\nb c\r\n", {"a", "b c"}},
        {"LF", "a\nb c\n", {"a", "b c"}},
        {"a last line without a break", "a\r\nb", {"a", "b"}},
        {"empty lines", "\r\n\na\n\r\n\nb\n\n", {"a", "b"}},
        {"a CR inside a line stays", "a\rb\r\n", {"a\rb"}},
        {"indents and blanks stay", "  a \r\n \n", {"  a ", " "}},
        {"nothing", "", {}},
        {"breaks alone", "\r\n\n\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ListingLines(c.text), c.lines);
    }
}

// Size and time both come in a 213 reply, so each line goes to both readers. Fourteen digits pass
// for a size too: the caller has to know which command the reply answers.
TEST(FtpReplies, SizeAndTime) {
    struct Case {
        std::string line;
        std::optional<std::uint64_t> size;
        std::optional<std::int64_t> time;
    };
    // 68719476736 is 2^36, too big for 32 bits. 20240229235959 is the last second of a leap day in
    // UTC, one below 1709251200. Month 13 gives no time though its digits still read as a size,
    // and "12x" gives no size because of what follows the digits.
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

// Facts as servers write them, read under the locale given.
void CheckFacts() {
    struct Case {
        std::string facts;
        std::optional<unsigned> mode;
        std::optional<std::string> owner;
    };
    // Modes are octal with or without the "0o", so "9" gives none. An owner needs both halves: a
    // uid without a gid gives none. In the fifth case the facts end at the blank before the path,
    // so what looks like a mode and an owner is part of the name.
    const Case cases[] = {
        {" modify=1;UNIX.mode=0640;size=3; /n", 0640u, std::nullopt},
        {" type=file;unix.mode=0o604;unix.uid=1000;unix.gid=33; /n", 0604u, "1000:33"},
        {" Type=file;UNIX.MODE=0755;UNIX.owner=0;UNIX.group=0; /news.txt", 0755u, "0:0"},
        {" type=file;UNIX.uid=7; /n", std::nullopt, std::nullopt},
        {" type=file;size=3; /unix.mode=0777;unix.uid=1;unix.gid=1", std::nullopt, std::nullopt},
        {" type=file;unix.mode=9; /n", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facts);
        const Reply reply = LastReply({"250-Listing /n", c.facts, "250 End"});
        EXPECT_EQ(ModeOfFacts(reply), c.mode);
        EXPECT_EQ(OwnerOfFacts(reply), c.owner);
    }
    EXPECT_EQ(FactOf(LastReply({"250-x", " TYPE=file; /n", "250 End"}), "type"), "file");
    EXPECT_EQ(ModeOfFacts(LastReply({"500 Unknown command"})), std::nullopt);
    EXPECT_EQ(AsciiLower("UNIX.Mode ÄI"), "unix.mode Äi");
}

// Makes tr_TR.UTF-8 the global locale, generating it into a folder of the
// test's own where the system lacks it.
bool UseTurkishLocale(const std::filesystem::path& folder) {
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8")) return true;
    // The slash in the output path makes localedef write a folder there instead of adding to the
    // system's locale archive. LOCPATH then has to name its parent before setlocale is tried
    // again.
    const std::string command = "localedef -i tr_TR -f UTF-8 '" + (folder / "tr_TR.UTF-8").string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return false;
    ::setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
}

TEST(FtpReplies, FactsWhateverTheLocale) {
    std::setlocale(LC_ALL, "C");
    CheckFacts();
    stampwright::testing::LocalFolder folder;
    // The install list brings the locale sources (Debian's locales): never skipped.
    ASSERT_TRUE(UseTurkishLocale(folder.path)) << "tr_TR.UTF-8 is not installed and localedef cannot make it";
    std::locale::global(std::locale("tr_TR.UTF-8"));
    // The locale under which 'I' lowers to no 'i'.
    EXPECT_NE(std::tolower('I'), 'i');
    // The same cases again: a fact name such as UNIX.mode holds an I, so lowering it by the
    // locale's rules would no longer match "unix.mode".
    CheckFacts();
    // The locale belongs to the whole process, so it is put back before other tests run.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
}

TEST(FtpReplies, ModeAndOwnerFromListLines) {
    EXPECT_EQ(OwnerOfListLine("-rw-r-----    1 www-data  staff  3 Dec 16 07:58 news.txt"), "www-data:staff");
    EXPECT_EQ(OwnerOfListLine("-rw-r----- 1 u"), std::nullopt);

    struct Case {
        const char* line;
        std::optional<unsigned> mode;
    };
    // A small s or t means the special bit and x, a capital S the bit without x. So "rwsr-sr-t" is
    // 7, 5, 5 with 4000, 2000 and 1000 added, 07755, and "rwSr--r--" is 04644. An unknown letter
    // gives no mode rather than a partial one.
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

// Being a link and having a known target are separate answers: a server may tell the first without
// the second, and callers must expect a link with no target.
TEST(FtpReplies, LinksFromFactsAndListLines) {
    struct Case {
        std::string text;
        bool link;
        std::optional<std::string> target;
    };
    // MLST: ProFTPD names the target, others only the kind; a followed link is a file.
    const Case facts[] = {
        {"250-Start\n type=OS.unix=slink:/srv/Real/News.txt;size=3; news.txt\n250 End", true, "/srv/Real/News.txt"},
        {"250-Start\n Type=OS.Unix=SymLink;size=3; news.txt\n250 End", true, std::nullopt},
        {"250-Start\n modify=20260101000000;size=3;type=file; /news.txt\n250 End", false, std::nullopt},
        {"550 No such file", false, std::nullopt},
    };
    for (const Case& c : facts) {
        const LinkFacts got = LinkOfFacts(Reply{c.text.front() == '2' ? 250 : 550, c.text});
        EXPECT_EQ(got.link, c.link) << c.text;
        EXPECT_EQ(got.target, c.target) << c.text;
    }
    // The first letter decides, not the arrow: a plain file named "a -> b" is no link. The target
    // is what follows " -> ", blanks included.
    const Case lines[] = {
        {"lrwxrwxrwx   1 root     root           13 Dec 19 20:02 news.txt -> real/news.txt", true, "real/news.txt"},
        {"lrwxrwxrwx 1 u g 7 Dec 19 20:02 my news.txt -> ../other dir/news.txt", true, "../other dir/news.txt"},
        {"lrwxrwxrwx 1 u g 7 Dec 19 20:02 news.txt", true, std::nullopt},
        {"-rw-r--r-- 1 u g 7 Dec 19 20:02 a -> b", false, std::nullopt},
    };
    for (const Case& c : lines) {
        const LinkFacts got = LinkOfListLine(c.text);
        EXPECT_EQ(got.link, c.link) << c.text;
        EXPECT_EQ(got.target, c.target) << c.text;
    }
}

TEST(FtpPaths, UrlsKeepThePathWholeAndControlCharactersOut) {
    // Port 0 stands for the default, written out as 21. The scheme is ftp for FTPS as well, so TLS
    // has to be asked of curl apart from the URL.
    Address a{Protocol::Ftps, "u", "example.org", 0, "/my site/news.txt"};
    // curl takes a URL's path from the login folder; the leading slash as %2F makes it start at
    // the root. The relative path below gets no such mark.
    EXPECT_EQ(FileUrl(a, a.path), "ftp://example.org:21/%2Fmy%20site/news.txt");
    EXPECT_EQ(FileUrl(a, "news #1?.txt"), "ftp://example.org:21/news%20%231%3F.txt");
    a.host = "fe80::1%eth0";
    a.port = 2121;
    EXPECT_EQ(ServerUrl(a), "ftp://[fe80::1%25eth0]:2121/");

    // An FTP command ends at its line break, so the rest of such a path would reach the server as
    // a command of its own.
    for (const char* bad : {"news.txt\r\nDELE x", "news\n.txt", "a\tb", "x\x7f", ""})
        EXPECT_TRUE(WhyUnusablePath(bad)) << bad;
    EXPECT_FALSE(WhyUnusablePath("/my site/ünïcode news.txt"));

}

TEST(TemporaryNames, StayWithinANameAndAreOurOwn) {
    const std::string e = "\xC3\xA9";  // é: two bytes
    struct Case {
        std::string name;
    };
    const Case cases[] = {{"news.txt"}, {std::string(250, 'n')}, {std::string(255, 'n')}, {[&] {
                              std::string name;
                              while (name.size() < 300) name += e;
                              return name;
                          }()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        const std::string prefix = TemporaryPrefix(c.name);
        for (const std::string what : {"", "bak-", "old-"}) {
            const std::string name = TemporaryName(c.name, what);
            EXPECT_LE(name.size(), kNameMax);
            EXPECT_EQ(name.rfind(prefix + what, 0), 0u) << name;
            // Six characters follow the prefix and the kind; they make two names for the same file
            // differ.
            EXPECT_EQ(name.size(), prefix.size() + what.size() + 6);
            EXPECT_NE(name, TemporaryName(c.name, what));
        }
        EXPECT_EQ(prefix.front(), '.');
        // What the prefix kept of the name, without the dot before it and the 13 characters of
        // ".stampwright-" after it: for "news.txt", 22 - 1 - 13 = 8.
        const std::string kept = prefix.substr(1, prefix.size() - 1 - std::string(".stampwright-").size());
        EXPECT_EQ(c.name.rfind(kept, 0), 0u);
        // Cut at a character's start: never a lone continuation byte left.
        if (c.name.size() > kept.size()) {
            // This is the first byte cut off. A cut inside é would leave A9 here, and A9 & C0 is
            // 80.
            EXPECT_NE(static_cast<unsigned char>(c.name[kept.size()]) & 0xC0, 0x80u);
        }
    }
    EXPECT_EQ(TemporaryPrefix("news.txt"), ".news.txt.stampwright-");
}
