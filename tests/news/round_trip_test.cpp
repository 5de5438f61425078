/*
 * Loads and saves news files without an edit and compares the bytes. Odd stamp texts, extra bars,
 * NULs and bytes that are not UTF-8 must come through unchanged; only the line breaks become CR
 * LF, and a missing last one is added.
 */
#include "news_fixture.h"
#include "news/news_writer.h"

using namespace stampwright;

using RoundTrip = NewsFolder;

// A file loaded and saved without edits comes back byte for byte, with CR LF breaks.
TEST_F(RoundTrip, UneditedFilesComeBackWithCrLfBreaks) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    } const cases[] = {
        {"LF", "3|c\n2|b\n1|a\n", "3|c\r\n2|b\r\n1|a\r\n"},
        {"CR LF", "3|c\r\n2|b\r\n", "3|c\r\n2|b\r\n"},
        {"lone CR", "3|c\r2|b", "3|c\r\n2|b\r\n"},
        {"mixed", "3|c\r2|b\n1|a\r\n", "3|c\r\n2|b\r\n1|a\r\n"},
        {"no final break", "1|a", "1|a\r\n"},
        {"bars", "1|a|b||c|\n", "1|a|b||c|\r\n"},
        {"signs and blanks", "  +5|x\n-0|y\n$1F|z\n", "  +5|x\r\n-0|y\r\n$1F|z\r\n"},
        {"UTF-8", "1|<p>Grüße – “quoted” 日本</p>\n", "1|<p>Grüße – “quoted” 日本</p>\r\n"},
        {"Latin-1", "1|Gr\xfc\xdf" "e \xe9t\xe9\n", "1|Gr\xfc\xdf" "e \xe9t\xe9\r\n"},
        {"NUL", std::string("1|a\0b\n2|\0\n", 10), std::string("1|a\0b\r\n2|\0\r\n", 12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Put(Path("news.txt"), c.in);
        TListItems items;
        Load(items, Path("news.txt"));
        SaveNewsFile(Path("news.txt"), items);
        EXPECT_EQ(Get(Path("news.txt")), c.out);
        // An existing backup is kept by later saves, so without this only the first case would
        // save with none there.
        QFile::remove(Path("news.txt.bak"));
    }
}
