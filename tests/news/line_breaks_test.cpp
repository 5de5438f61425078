/*
 * Checks how ForEachLine cuts a text into lines. LinesOf copies each view it is handed into a
 * string of its own, so whole results can be compared with a table. A final break ends the last
 * line and opens no empty one after it.
 */
#include "news/news_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stampwright;
using Lines = std::vector<std::string>;

namespace {
Lines LinesOf(std::string_view text) {
    Lines lines;
    ForEachLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}
}  // namespace

TEST(ForEachLine, BreakRules) {
    struct Case {
        // A std::string and not a char pointer, so that the case with a NUL can pass its length.
        std::string text;
        Lines lines;
    } const cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r", {"a"}},
        {"\n", {""}},
        {"\r\n", {""}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},        // LF CR is two breaks
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {"a\r\n\r\n", {"a", ""}},
        {std::string("x\0y\nz", 5), {std::string("x\0y", 3), "z"}},
        {"only cr\rthen lf\nthen both\r\nend", {"only cr", "then lf", "then both", "end"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesOf(c.text), c.lines) << testing::PrintToString(c.text);
    }
}

// Many lines with only one kind of break must not rescan the text per line.
TEST(ForEachLine, LongTextWithOneKindOfBreak) {
    // There is no LF anywhere, so looking for one afresh from each line would run to the end of
    // 800,000 bytes.
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "1|x\r";
    EXPECT_EQ(LinesOf(text).size(), 200000u);
}
