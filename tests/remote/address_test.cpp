#include <gtest/gtest.h>

#include "remote/address.h"

using namespace stampwright::remote;

TEST(Address, ReadsWhatTheUserTypes) {
    struct Case {
        const char* text;
        Protocol protocol;
        const char* user;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"sftp://root@127.0.0.1:2222/srv/www/Quorvel/Data/news.txt", Protocol::Sftp, "root", "127.0.0.1", 2222,
         "/srv/www/Quorvel/Data/news.txt"},
        {"SFTP://site.example/news.txt", Protocol::Sftp, "", "site.example", 0, "/news.txt"},
        {"ftps://web%40host@ftp.example.org/Data/my%20news.txt", Protocol::Ftps, "web@host", "ftp.example.org", 0,
         "/Data/my news.txt"},
        {"ftp://u@[::1]:21/~/Data/news.txt", Protocol::Ftp, "u", "::1", 21, "Data/news.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        const auto a = ParseAddress(c.text, &why);
        ASSERT_TRUE(a) << why;
        EXPECT_EQ(a->protocol, c.protocol);
        EXPECT_EQ(a->user, c.user);
        EXPECT_EQ(a->host, c.host);
        EXPECT_EQ(a->port, c.port);
        EXPECT_EQ(a->path, c.path);
        // What the title and the recent files show reads back as the same address.
        EXPECT_EQ(ParseAddress(AddressText(*a)), a);
    }
}

TEST(Address, RefusesWhatWouldBeUnsafeOrNameNoFile) {
    const char* refused[] = {
        "sftp://root:secret@host/news.txt",  // a password belongs in no address: it would be shown and kept
        "sftp://host",                       // no file
        "sftp://host/",
        "sftp://host/Data/..",
        "sftp://-oProxyCommand=x/news.txt",  // an option, not a host
        "sftp://-l@host/news.txt",
        "ftp://host/news.txt%0D%0ADELE news.txt",  // a second FTP command
        "ftp://host:0/news.txt",
        "ftp://host:65536/news.txt",
        "ftp://host:/news.txt",
        "ftp://host/bad%zz",
        "http://host/news.txt",
        "/home/site/news.txt",
    };
    for (const char* text : refused) {
        std::string why;
        EXPECT_FALSE(ParseAddress(text, &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    EXPECT_TRUE(LooksLikeAddress("Ftps://x/y"));
    EXPECT_FALSE(LooksLikeAddress("/tmp/sftp://x"));
}

TEST(Address, NamesFilesBesideIt) {
    const auto a = ParseAddress("sftp://h/srv/news.txt");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->FileName(), "news.txt");
    EXPECT_EQ(a->Sibling("news.txt.bak"), "/srv/news.txt.bak");
    const auto home = ParseAddress("sftp://h/~/news.txt");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->Sibling(".x"), ".x");
    EXPECT_EQ(AddressText(*home), "sftp://h/~/news.txt");
}

// What the address prompt offers again: the password gone, all else as typed.
TEST(Address, APasswordIsTakenOutAndAllElseKeptAsTyped) {
    const struct {
        const char* text;
        const char* without;  // nullptr: it holds no password
    } cases[] = {
        {"sftp://site:s3cret@example.org/srv/news.txt", "sftp://site@example.org/srv/news.txt"},
        {"SFTP://site:s3cret@example.org:2222/~/news.txt", "SFTP://site@example.org:2222/~/news.txt"},
        {"ftps://web%40host:p@ss:w0rd@ftp.example.org/news.txt", "ftps://web%40host@ftp.example.org/news.txt"},
        {"sftp://:s3cret@example.org/news.txt", "sftp://example.org/news.txt"},
        {"sftp://site:s3cret@example.org", "sftp://site@example.org"},  // no file either: still no password shown
        {"sftp://site@example.org:2222/news.txt", nullptr},
        {"sftp://example.org:2222/a:b@c.txt", nullptr},  // ':' and '@' in the path are no password
        {"sftp://[::1]:2222/news.txt", nullptr},
        {"http://site:s3cret@example.org/news.txt", nullptr},
        // Typed without a scheme: refused, and offered again without the password.
        {"site:s3cret@example.org/srv/news.txt", "site@example.org/srv/news.txt"},
        {"site:s3cret@example.org", "site@example.org"},
        {"example.org:2222/news.txt", nullptr},
        {"/srv/a:b@c/news.txt", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<std::string> without = WithoutPassword(c.text);
        if (!c.without) {
            EXPECT_FALSE(without) << *without;
            continue;
        }
        ASSERT_TRUE(without);
        EXPECT_EQ(*without, c.without);
        EXPECT_EQ(without->find("s3cret"), std::string::npos);
        EXPECT_EQ(without->find("w0rd"), std::string::npos);
    }
}
