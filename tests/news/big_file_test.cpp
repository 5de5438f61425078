// A file past 4 GiB, with one line longer than 4 GiB: offsets and lengths
// beyond 32 bits. Slow (it writes and reads some 9 GB), so it has a label of
// its own and stays out of the sanitizer runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "news_fixture.h"
#include "news/news_document.h"
#include "news/news_writer.h"
#include "document_files.h"
#include "sub_items.h"

using namespace stampwright;

namespace {

constexpr std::size_t kChunk = std::size_t{64} << 20;
constexpr std::size_t kLongTail = (std::size_t{4} << 30) + 7;  // the x's after "200|"

void WriteXs(std::FILE* f, std::size_t count) {
    const std::string xs(kChunk, 'x');
    for (std::size_t left = count; left > 0;) {
        const std::size_t n = std::min(left, kChunk);
        ASSERT_EQ(std::fwrite(xs.data(), 1, n, f), n);
        left -= n;
    }
}

// Whether the file holds head, then count x's, then tail.
::testing::AssertionResult Holds(const QString& path, const std::string& head, std::size_t count, const std::string& tail) {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!f) return ::testing::AssertionFailure() << "cannot open " << path.toStdString();
    std::vector<char> buffer(kChunk);
    std::string got(head.size(), '\0');
    bool same = std::fread(got.data(), 1, got.size(), f) == got.size() && got == head;
    for (std::size_t left = count; same && left > 0;) {
        const std::size_t n = std::min(left, kChunk);
        same = std::fread(buffer.data(), 1, n, f) == n && std::string_view(buffer.data(), n).find_first_not_of('x') == std::string_view::npos;
        left -= n;
    }
    got.assign(tail.size() + 1, '\0');
    const std::size_t n = same ? std::fread(got.data(), 1, got.size(), f) : 0;
    std::fclose(f);
    if (same && n == tail.size() && got.substr(0, n) == tail) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path.toStdString() << " differs";
}

}  // namespace

using BigFile = NewsFolder;

TEST_F(BigFile, PastFourGibibytesLoadsTakesAnEditAndSavesByteExact) {
    const QString news = Path("news.txt");
    {
        std::FILE* f = std::fopen(news.toLocal8Bit().constData(), "wb");
        ASSERT_TRUE(f);
        std::fputs("300|a\n200|", f);
        WriteXs(f, kLongTail);
        std::fputs("\n100|c\n", f);  // this row starts past 4 GiB
        ASSERT_EQ(std::fclose(f), 0);
    }
    TNewsDocument doc;
    LoadDocument(doc, news, RegionalSettings{}, 2026);
    const TListItems& items = doc.Items();
    ASSERT_EQ(items.Count(), 3u);
    EXPECT_EQ(items.Tail(1).size(), kLongTail + 1);
    EXPECT_EQ(SubItems(items, 1, 0), "200");
    EXPECT_EQ(items.Tail(2), "|c");
    EXPECT_EQ(items.Caption(2), "1/1/1970 12:01:40 am");

    // The row past 4 GiB becomes the newest, and the long one keeps its bytes.
    const TNewsDocument::DateEdit edit = doc.SetRowStamp(2, 400, RegionalSettings{}, 2026);
    ASSERT_EQ(edit.result, DateEditResult::Done);
    EXPECT_EQ(items.Tail(0), "|c");
    ASSERT_TRUE(SaveDocumentAs(doc, news));
    EXPECT_TRUE(Holds(news, "400|c\r\n300|a\r\n200|", kLongTail, "\r\n"));
    EXPECT_TRUE(Holds(BackupPath(news), "300|a\n200|", kLongTail, "\n100|c\n"));

    // Taken back, the list writes the file as it was read, with CR LF breaks.
    doc.Revert(*edit.record);
    ASSERT_TRUE(SaveDocumentAs(doc, news));
    EXPECT_TRUE(Holds(news, "300|a\r\n200|", kLongTail, "\r\n100|c\r\n"));
}
