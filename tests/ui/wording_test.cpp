// Counts in sentences as the user's region writes them, stamps as plain
// digits, and a single article spoken of as one.
#include "app/count_text.h"
#include "ui/locale_settings.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

// The region's settings for one test, the defaults again afterwards.
struct Region {
    explicit Region(const char* name) { SetCurrentRegionalSettings(RegionalSettingsFromLocale(QLocale(QString::fromLatin1(name)))); }
    ~Region() { SetCurrentRegionalSettings(RegionalSettings{}); }
};

}  // namespace

TEST(CountText, GroupsAsTheRegionDoes) {
    struct Case {
        const char* region;
        std::uint64_t n, bytes;
        QString count, mebibytes;
    };
    const Case cases[] = {
        {"en_US", 1000000, 1610612736, "1,000,000", "1,536.0"},
        {"de_DE", 1000000, 1610612736, "1.000.000", "1.536,0"},
        {"fr_FR", 1000000, 3 << 19, QStringLiteral("1\u202F000\u202F000"), "1,5"},
        {"en_US", 999, 0, "999", "0.0"},
        {"de_DE", 1000, (1u << 20) - 1, "1.000", "1,0"},  // rounded once: not "0,10"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        const Region region(c.region);
        EXPECT_EQ(CountText(c.n), c.count);
        EXPECT_EQ(MebibytesText(c.bytes), c.mebibytes);
    }
    const Region region("en_US");
    // The count goes into its own place only; the others stay for arg(), a form without it stays as it is.
    EXPECT_EQ(WithCount(QStringLiteral("%1 items in %2"), 1000000), "1,000,000 items in %2");
    EXPECT_EQ(WithCount(QStringLiteral("one item in %2"), 1), "one item in %2");
    EXPECT_EQ(WithCount(QStringLiteral("%10 and %1"), 2000), "%10 and 2,000");
}

class Wording : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        SetCurrentRegionalSettings(RegionalSettings{});
    }
};

// In a German region: the counts grouped with its dots, each stamp plain.
TEST_F(Wording, CountsAreGroupedAndStampsStayPlain) {
    SetCurrentRegionalSettings(RegionalSettingsFromLocale(QLocale(QStringLiteral("de_DE"))));
    QByteArray text;
    for (int i = 1499; i >= 0; --i) text += QByteArray::number(1000000 + i) + (i == 266 ? "\n" : "|a\n");
    Put(Path("news.txt"), text);
    ClickLoad(Path("news.txt"));
    EXPECT_EQ(Count(), "1.233 items in news.txt");
    EXPECT_EQ(Cell(0, 1), "1001499");
    EXPECT_TRUE(form->IncompleteBar1->MessageLabel->text().contains("line 1.234 of news.txt"))
        << form->IncompleteBar1->MessageLabel->text().toStdString();
    form->FindBar1->Open();
    form->FindBar1->FindEdit->setText("a");
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->FindBar1->CountLabel->text() == "1 of 1.233"; }, 5000))
        << form->FindBar1->CountLabel->text().toStdString();

    form->PageControl1->setCurrentWidget(form->TabSheet2);
    form->Edit1->setText("1000000");
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    form->Edit2->setText(form->Label3->text());
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(form->Edit3->text(), "1000000");
    EXPECT_TRUE(errors.isEmpty());
}

// A shift past the file's range: one article is named by its row, not as "the first".
TEST_F(Wording, OneArticleOutOfRangeIsSpokenOfAsOne) {
    QByteArray text = "2147480000|c\n2147470000|b\n";
    for (int i = 0; i < 1497; ++i) text += "1000|a\n";
    text += "-2147480000|z\n";
    Put(Path("news.txt"), text);
    ClickLoad(Path("news.txt"));
    struct Case {
        RowIndexes rows;
        std::int64_t offset;
        QString preview, message, detailStart;
    };
    const Case cases[] = {
        {{1499}, -5 * 3600, "1: 1 article would get a date outside the range that a news file can hold: row 1,500.",
         "1 article would get a date outside the range that a news file can hold.", "It is row 1,500, which would be dated "},
        {{0, 1}, 5 * 3600, "2: 2 articles would get a date outside the range that a news file can hold, the first at row 1.",
         "2 articles would get a date outside the range that a news file can hold.", "The first is row 1, which would be dated "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preview.toStdString());
        form->ListView1->ShowRows(c.rows);
        dialogs->previews.clear();
        dialogs->shifts = {c.offset, std::nullopt};  // refused, asked again, cancelled
        form->actShiftDates->trigger();
        ASSERT_FALSE(dialogs->previews.isEmpty());
        EXPECT_EQ(dialogs->previews.front(), c.preview);
        EXPECT_EQ(dialogs->messages.value(dialogs->messages.size() - 1), c.message);
        EXPECT_TRUE(dialogs->details.value(dialogs->details.size() - 1).startsWith(c.detailStart))
            << dialogs->details.value(dialogs->details.size() - 1).toStdString();
    }
    EXPECT_EQ(form->Session1->HistoryCount(), 0u);
}
