#include <QTextDocument>

#include <gtest/gtest.h>

#include "ui/tip_text.h"

using namespace stampwright;

namespace {
// What a tooltip given this rich text shows.
QString Shown(const QString& tip) {
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}
}  // namespace

TEST(TipText, ShowsTheTextAsItIsInAFewLines) {
    struct Case {
        QString text;
        int lineLength;
        QString shown;
    } cases[] = {
        {"|<b>bold</b> &amp; Tom's \"x\"", 80, "|<b>bold</b> &amp; Tom's \"x\""},  // markup as typed
        {"a  b", 80, "a  b"},                                                         // blanks kept
        {"one two three", 7, "one two\nthree"},                                     // broken at a blank
        {"abcdefghij", 7, "abcdefg\nhij"},  // a word longer than a line, cut
        {"aaaaaaa bbbbbbb ccccccc ddddddd", 7, "aaaaaaa\nbbbbbbb\nccccccc\u2026"},  // three lines at most
        {"", 7, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(TipText(c.text, c.lineLength, 3)).replace(QChar(0x2028), u'\n'), c.shown) << c.text.toStdString();
}
