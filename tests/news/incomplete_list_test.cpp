// A load that stops at a bad line keeps the rows before it, and then no date
// of the list may change: the rows could not be ordered or saved.
#include "news/news_document.h"

#include "news_fixture.h"
#include "news/news_errors.h"
#include "news/news_writer.h"
#include "time/convert_error.h"
#include "document_files.h"

using namespace stampwright;

using IncompleteList = NewsFolder;

TEST_F(IncompleteList, NoDateChangesAndTheLineIsNamed) {
    Put(Path("news.txt"), "300|c\n200|b\nbad|a\n100|z\n");
    TNewsDocument doc;
    EXPECT_THROW(LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026), EConvertError);
    ASSERT_EQ(doc.UnreadLine(), std::optional<std::size_t>{3});
    ASSERT_EQ(doc.Items().Count(), 2u);  // the two articles, and no row for the bad line
    const auto saved = [&] {
        std::string bytes;
        for (std::size_t row = 0; row < doc.Items().Count(); ++row)
            bytes += doc.Items().Caption(row) + "/" + std::to_string(doc.Items()[row].Stamp()) + ";";
        return bytes;
    };
    const std::string before = saved();

    EXPECT_EQ(doc.SetRowDate(0, "1/1/1970 0:10:00", RegionalSettings{}, 2026).result, DateEditResult::Incomplete);
    EXPECT_EQ(doc.SetRowStamp(2, 5, RegionalSettings{}, 2026).result, DateEditResult::Incomplete);
    const TNewsDocument::BatchEdit batch =
        doc.SetRowStamps({0, 1}, [](std::int64_t s) { return s + 60; }, RegionalSettings{}, 2026);
    EXPECT_EQ(batch.result, DateEditResult::Incomplete);
    EXPECT_FALSE(batch.record);
    EXPECT_EQ(saved(), before);
    // Saved, the lines after the bad one would be lost.
    EXPECT_THROW(SaveDocumentAs(doc, Path("news.txt")), EStringListError);
    EXPECT_EQ(Get(Path("news.txt")), "300|c\n200|b\nbad|a\n100|z\n");

    // Read whole again, the list may change.
    Put(Path("news.txt"), "300|c\n200|b\n");
    LoadDocument(doc, Path("news.txt"), RegionalSettings{}, 2026);
    EXPECT_FALSE(doc.UnreadLine());
    EXPECT_EQ(doc.SetRowStamp(1, 500, RegionalSettings{}, 2026).result, DateEditResult::Done);
}
