// Finding articles through the real window: Ctrl+F, typing, Enter and F3.
#include <system_error>

#include "app/zone_catalog.h"
#include "window_fixture.h"

using namespace stampwright;

class FindBar : public ActiveWindowTest {
protected:
    void LoadNews() {
        Put(Path("news.txt"), "7|Uber alles\n6|plain\n5|das \xC3\xBC" "ber\n4|\xC3\x9C" "BER uns\n3|nothing\n"
                              "2|Latin-1 \xDC" "ber\n1|more \xC3\xBC" "ber\n");
        ClickLoad(Path("news.txt"));
    }
    TFindBar* Bar() const { return form->FindBar1; }
    void WaitForCount() { ASSERT_TRUE(QTest::qWaitFor([&] { return !Bar()->Searching(); }, 10000)); }
    void Type(const QString& text) {
        QTest::keyClicks(Bar()->FindEdit, text);
        WaitForCount();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        WaitForCount();
    }
    int Current() const { return form->ListView1->currentIndex().row(); }
    std::string CountText() const { return Bar()->CountLabel->text().toStdString(); }
};

TEST_F(FindBar, FindsWithoutRegardToCaseAndWrapsRound) {
    SKIP_WITHOUT_ACTIVATION();
    LoadNews();
    ASSERT_TRUE(Bar()->isHidden());
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(Bar()->isVisible());
    ASSERT_TRUE(Bar()->FindEdit->hasFocus());

    Type(QString::fromUtf8("Über"));  // über, ÜBER, and Ü as a Latin-1 byte; not "Uber"
    EXPECT_EQ(Current(), 2);  // typing goes to the first match
    EXPECT_EQ(CountText(), "1 of 4");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
        const char* count;
    } steps[] = {
        {Qt::Key_Return, {}, 3, "2 of 4"},
        {Qt::Key_F3, {}, 5, "3 of 4"},
        {Qt::Key_Return, {}, 6, "4 of 4"},
        {Qt::Key_Return, {}, 2, "1 of 4"},                      // round to the top
        {Qt::Key_Return, Qt::ShiftModifier, 6, "4 of 4"},       // and back round to the end
        {Qt::Key_F3, Qt::ShiftModifier, 5, "3 of 4"},
    };
    for (const auto& s : steps) {
        Key(s.key, s.modifiers);
        EXPECT_EQ(Current(), s.row);
        EXPECT_EQ(CountText(), s.count);
    }
    EXPECT_TRUE(Bar()->FindEdit->hasFocus());  // typing can go on

    Type(" u");  // "Über u": one row left
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(CountText(), "1 of 1");
    Bar()->FindEdit->selectAll();
    Type("absent");
    EXPECT_EQ(CountText(), "No matches");
    EXPECT_EQ(Current(), 3);  // nothing to go to

    Key(Qt::Key_Escape);
    EXPECT_TRUE(Bar()->isHidden());
    EXPECT_TRUE(form->ListView1->hasFocus());
}

TEST_F(FindBar, TheCountFollowsEditsAndTheDateTexts) {
    SKIP_WITHOUT_ACTIVATION();
    LoadNews();
    form->actFind->trigger();
    Type("1/1/1970 12:00:0");  // the date texts of the rows stamped 1 to 7
    EXPECT_EQ(CountText(), "1 of 7");
    // The first row's date moves on a day: one row fewer matches.
    dialogs->inputs.push_back(QString("1/2/1970 12:00:07 am"));
    form->ListView1->ShowRow(0);
    form->actChangeDate->trigger();
    WaitForCount();
    EXPECT_EQ(CountText(), "6 matches");  // the edited row, now current, matches no more
    Key(Qt::Key_F3);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(CountText(), "1 of 6");
    // Loading again while the bar is open counts in the new rows.
    dialogs->unsavedAnswers.push_back(TUnsavedAnswer::Discard);
    ClickLoad(Path("news.txt"));
    WaitForCount();
    EXPECT_EQ(form->ListView1->Items().Count(), 7u);
    Key(Qt::Key_F3);  // on from the first row, current after the load
    EXPECT_EQ(CountText(), "2 of 7");
    // With the bar closed, F3 counts the rows as they are after an edit.
    Key(Qt::Key_Escape);
    dialogs->unsavedAnswers.clear();
    dialogs->inputs.push_back(QString("1/3/1970 12:00:07 am"));
    form->ListView1->ShowRow(0);
    form->actChangeDate->trigger();
    Key(Qt::Key_F3);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(CountText(), "1 of 6");
}

// The search threads read the rows' bytes: a window destroyed mid-search
// joins them before the rows go (the sanitizer build sees any read after).
TEST_F(FindBar, AWindowDestroyedMidSearchStopsItFirst) {
    SKIP_WITHOUT_ACTIVATION();
    SKIP_WITHOUT_ACTIVATION();
    QByteArray text;
    for (int i = 0; i < 300000; ++i) text += QByteArray::number(900000 - i) + "|an article about nothing much " + QByteArray::number(i) + "\n";
    Put(Path("news.txt"), text);
    ClickLoad(Path("news.txt"));
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Bar()->FindEdit, "zz");
    EXPECT_TRUE(Bar()->Searching());
    form.reset();
}

// Out of threads (std::thread's start throws): the find shows no count and
// the window goes on; the next keystroke once threads are there counts again.
TEST_F(FindBar, ASearchThatCannotStartShowsNoCountAndTheWindowGoesOn) {
    SKIP_WITHOUT_ACTIVATION();
    LoadNews();
    QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
    int refused = 0;
    TBackground::SetStarter([&](std::function<void()>) {
        ++refused;
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    Type(QString::fromUtf8("Über"));
    EXPECT_GT(refused, 0);
    EXPECT_FALSE(Bar()->Searching());
    EXPECT_EQ(CountText(), "");
    Key(Qt::Key_Return);  // nothing to go to, nothing waited for
    EXPECT_EQ(CountText(), "");
    TBackground::SetStarter(nullptr);
    Bar()->FindEdit->selectAll();
    Type(QString::fromUtf8("Über"));
    EXPECT_EQ(CountText(), "1 of 4");
}

// The zone catalogue that cannot start its reader offers UTC alone, as without a database.
TEST(ZoneCatalog, AReaderThatCannotStartLeavesUtcAlone) {
    TBackground::SetStarter([](std::function<void()>) {
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    });
    TZoneCatalog catalog("Europe/Paris");
    TBackground::SetStarter(nullptr);
    QSignalSpy ready(&catalog, &TZoneCatalog::ready);
    ASSERT_TRUE(catalog.Ready() || ready.wait(10000));
    EXPECT_TRUE(catalog.Result().names.isEmpty());
    EXPECT_EQ(catalog.Result().start.Name(), "UTC");
}
