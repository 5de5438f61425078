#include <QStringDecoder>

#include <future>
#include <random>
#include <thread>

#include "news_fixture.h"
#include "news/row_search.h"
#include "news/text_finder.h"
#include "news/utf8_check.h"

using namespace stampwright;

TEST(Find, TextIsFoundWithoutRegardToCase) {
    struct Case {
        const char* needle;
        std::string_view bytes;
        bool utf8;
        bool found;
    } const cases[] = {
        {"Über", "das \xC3\xBC" "ber alles", true, true},     // ü
        {"über", "DAS \xC3\x9C" "BER", true, true},           // Ü
        {"über", "das \xDC" "ber", false, true},               // Ü in Latin-1, as shown
        {"Ã", "\xC3\xBC", true, false},                        // UTF-8 is not read byte by byte
        {"Ã¼", "\xC3\xBC", false, true},                       // but Latin-1 is
        {"kelvin", "\xE2\x84\xAA" "ELVIN", true, true},        // the Kelvin sign folds to k
        {"straße", "STRASSE", true, false},                    // simple folding: ß is not ss
        {"ΣΊΣΥΦΟΣ", "σίσυφος", true, true},
        {"end", "the end", true, true},
        {"ends", "the end", true, false},
        {"", "anything", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needle);
        EXPECT_EQ(TextFinder(QString::fromUtf8(c.needle)).FoundIn(c.bytes, c.utf8), c.found);
    }
}

// The rule that decides how bytes are shown: Qt's own decoder.
TEST(Find, Utf8IsDecidedAsTheDisplayDecidesIt) {
    const auto shownAsUtf8 = [](const std::string& s) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8.decode(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));  // decodes on conversion
        return !utf8.hasError();
    };
    const std::string samples[] = {"", "plain ascii text", "\xC3\xBC", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                   "\xE2\x82", "\xF0\x9F\x98\x80", "\xEF\xBF\xBE", "12345678\xFF"};
    for (const std::string& s : samples) EXPECT_EQ(IsValidUtf8(s), shownAsUtf8(s)) << testing::PrintToString(s);
    // Short strings of bytes likely to form sequences, and ASCII runs around them.
    std::mt19937 random(15);
    const unsigned char pool[] = {'a', 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2, 0xDF,
                                  0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    for (int i = 0; i < 200000; ++i) {
        std::string s(random() % 12, 'x');
        for (char& c : s) c = static_cast<char>(pool[random() % sizeof pool]);
        if (i % 2) s = "ascii run " + s + " and more";
        ASSERT_EQ(IsValidUtf8(s), shownAsUtf8(s)) << testing::PrintToString(s);
    }
}

using FindRows = NewsFolder;

TEST_F(FindRows, ASearchCountsTheRowsAndNextWrapsRound) {
    Put(Path("news.txt"), "5|a news item\n4|\xDC" "ber uns\n3|nothing\n2|\xC3\xBC" "ber\n1|News\n");
    TListItems items;
    Load(items, Path("news.txt"));
    RowSearch search;
    const auto run = [&](const QString& text) {
        std::shared_ptr<const SearchHits> hits;
        std::thread([&, task = search.Search(items, text)] { hits = task(); }).join();
        return hits;
    };
    const auto news = run("NEWS");
    EXPECT_EQ(news->count, 2u);
    EXPECT_EQ(NextHit(items, *news, 0, true), 4u);
    EXPECT_EQ(NextHit(items, *news, 4, true), 0u);  // round to the top
    EXPECT_EQ(NextHit(items, *news, 0, false), 4u);  // and back round to the end
    EXPECT_EQ(NextHit(items, *news, 2, false), 0u);
    EXPECT_EQ(HitsUpTo(items, *news, 3), 1u);
    EXPECT_EQ(run("über")->count, 2u);  // one UTF-8 row and one shown as Latin-1
    EXPECT_EQ(run("1/1/1970")->count, 5u);  // the date texts too
    const auto none = run("absent");
    EXPECT_EQ(none->count, 0u);
    EXPECT_EQ(NextHit(items, *none, 0, true), std::nullopt);
    search.Forget();
}
