// The session behind the window: a load that is stopped, a reload that is
// stopped or fails with the old list's bytes out of memory, the date texts a
// list keeps through a change of the regional settings, and the history's budget.
#include <QApplication>
#include <QClipboard>
#include <QDir>


#include "../news/mapping_kind.h"
#include "news/news_errors.h"
#include "news/news_writer.h"
#include "time/local_clock.h"
#include "ui/locale_settings.h"
#include "window_fixture.h"

using namespace stampwright;

class Session : public ActiveWindowTest {
protected:
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        form->ListView1->setFocus();
        QTest::keyClick(form->ListView1, key, modifiers);
    }
    // The bytes a save would write now.
    std::string Bytes() const {
        std::string bytes;
        ForEachSavedPiece(form->Session1->Items(), [&](std::string_view piece, bool) { bytes += piece; });
        return bytes;
    }
    void ShiftAll(std::int64_t seconds) {
        Keys(Qt::Key_A, Qt::ControlModifier);
        dialogs->shifts.push_back(seconds);
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    }
};

TEST_F(Session, AStoppedLoadLeavesTheListItsFileAndItsHistory) {
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("old.txt"), "300|c\n200|b\n100|a\n");
    Put(Path("new.txt"), "9|z\n");
    struct Way {
        const char* name;
        std::function<void(TForm1&)> stop;
    } const ways[] = {
        {"Escape", [](TForm1& f) { QTest::keyClick(&f, Qt::Key_Escape); }},
        // shown once a load has taken 300 ms, which this one has not
        {"the Cancel button", [](TForm1& f) { f.btnCancelLoad->click(); }},
    };
    ClickLoad(Path("old.txt"));
    ShiftAll(60);
    const QStringList dates = Column(0), stamps = Column(1);
    const QString title = form->windowTitle(), count = Count();
    ASSERT_TRUE(form->isWindowModified());
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Stopped as soon as the load says it has begun, while the file is read.
        bool busy = false;
        const auto c = QObject::connect(form->Session1, &TNewsSession::jobProgress, form.get(), [&] {
            if (!form->Session1->Loading()) return;
            busy = !form->actSave->isEnabled() && !form->actUndo->isEnabled() && !form->btnLoad->isEnabled();
            Keys(Qt::Key_F2);  // the list that is being replaced takes no edit: no dialog opens
            way.stop(*form);
        });
        dialogs->unsavedAnswers.push_back(TUnsavedAnswer::Discard);  // asked first, as the shift is unsaved
        Load(Path("new.txt"));
        QObject::disconnect(c);
        EXPECT_TRUE(busy);
        EXPECT_FALSE(form->Session1->Loading());
        EXPECT_EQ(Column(0), dates);
        EXPECT_EQ(Column(1), stamps);
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(form->FNameLabel->text(), Path("old.txt"));
        EXPECT_EQ(Count(), count);
        EXPECT_TRUE(form->isWindowModified());
        EXPECT_TRUE(form->actUndo->isEnabled());
        EXPECT_EQ(form->actUndo->text(), "&Undo Shift dates");
        EXPECT_TRUE(form->btnCancelLoad->isHidden());
        EXPECT_TRUE(errors.isEmpty());
    }
    // The history still takes the shift back, and the next load goes through.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), "300|c\r\n200|b\r\n100|a\r\n");
    dialogs->unsavedAnswers.push_back(TUnsavedAnswer::Discard);
    Load(Path("new.txt"));
    EXPECT_EQ(Column(1), QStringList{"9"});
    EXPECT_FALSE(form->actUndo->isEnabled());
}

// A list large enough for its bytes to leave memory while a reload reads the
// file again: whether the reload is stopped or fails, the list is exactly as
// it was, its rows, edits, history and selection, and its bytes (by then in a
// file) are the same bytes.
TEST_F(Session, AReloadThatStopsOrFailsLeavesAListWhoseBytesLeftMemoryAsItWas) {
    SKIP_WITHOUT_ACTIVATION();
    const QString news = Path("news.txt");
    QByteArray text;
    std::string saved;  // as a save writes it
    for (int k = 0; k < 24000; ++k) {  // 6 MB: pages of its own, the way a large file's bytes are kept
        const QByteArray line = QByteArray::number(1700000000 - 60 * k) + "|" + QByteArray(250, "xyz"[k % 3]);
        text += line + (k % 2 ? "\n" : "\r\n");
        saved += line.toStdString() + "\r\n";
    }
    Put(news, text);
    ClickLoad(news);
    ASSERT_EQ(form->ListView1->Model().rowCount(), 24000);
    ShiftAll(3600);
    ClickRow(5);
    const std::string bytes = Bytes();
    const QStringList dates = Column(0);
    const QString title = form->windowTitle(), count = Count();
    const RowIndexes selected = form->ListView1->SelectedRows();
    const char* const firstLine = form->Session1->Items().Tail(0).data();
    ASSERT_EQ(selected, RowIndexes{5});

    struct Way {
        const char* name;
        std::function<void()> before, after;  // the trouble made, and taken away
        bool tells;                           // an error is shown
    } const ways[] = {
        {"stopped", [&] {
             QObject::connect(form->Session1, &TNewsSession::jobProgress, form.get(), [&] {
                 if (form->Session1->Loading()) QTest::keyClick(form.get(), Qt::Key_Escape);
             }, Qt::SingleShotConnection);
         }, [] {}, false},
        {"the file gone", [&] { ASSERT_TRUE(QFile::rename(news, Path("away.txt"))); },
         [&] { ASSERT_TRUE(QFile::rename(Path("away.txt"), news)); }, true},
        {"a folder in its place", [&] {
             ASSERT_TRUE(QFile::rename(news, Path("away.txt")));
             ASSERT_TRUE(QDir().mkdir(news));
         }, [&] {
             ASSERT_TRUE(QDir().rmdir(news));
             ASSERT_TRUE(QFile::rename(Path("away.txt"), news));
         }, true},
        {"an error half-way", [&] {
             form->Session1->SetReader([](const QString& path, const RegionalSettings&, int,
                                          const TNewsDocument::LoadProgress& progress) -> TNewsDocument::LoadedFile {
                 progress.bytes(4096, 6000000);
                 throw EFOpenError(path.toStdString(), "Input/output error");
             });
         }, [&] { form->Session1->SetReader(nullptr); }, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const qsizetype errorsBefore = errors.size();
        way.before();
        dialogs->unsavedAnswers.push_back(TUnsavedAnswer::Discard);  // asked first, as the shift is unsaved
        QTest::keyClick(form.get(), Qt::Key_F5);
        WaitForFiles();
        way.after();
        EXPECT_EQ(errors.size(), errorsBefore + (way.tells ? 1 : 0));
#ifndef STAMPWRIGHT_PORTABLE_SAVE
        EXPECT_TRUE(InFileMapping(firstLine));  // the bytes did leave memory meanwhile
#endif
        EXPECT_EQ(form->Session1->Items().Tail(0).data(), firstLine);
        EXPECT_TRUE(Bytes() == bytes);  // not printed: megabytes
        EXPECT_EQ(Column(0), dates);
        EXPECT_EQ(form->ListView1->SelectedRows(), selected);
        EXPECT_EQ(form->windowTitle(), title);
        EXPECT_EQ(Count(), count);
        EXPECT_TRUE(form->isWindowModified());
        EXPECT_EQ(form->actUndo->text(), "&Undo Shift dates");
    }
    // The shift still goes back to the bytes read, and a reload that succeeds replaces the list.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Bytes() == saved);
    Put(news, "9|z\n");
    dialogs->unsavedAnswers.push_back(TUnsavedAnswer::Discard);
    QTest::keyClick(form.get(), Qt::Key_F5);
    WaitForFiles();
    EXPECT_EQ(Column(1), QStringList{"9"});
}

// A list shows its dates as the settings it was read under write them, and
// keeps doing so when the system's settings change; a date changed afterwards
// is written under the new ones.
TEST_F(Session, DateTextsStayThoseOfTheSettingsTheListWasReadUnder) {
    SKIP_WITHOUT_ACTIVATION();
    RegionalSettings german;
    german.shortDatePattern = "dd.mm.yyyy";
    german.dateSeparator = ".";
    german.twentyFourHour = true;
    german.hourLeadingZero = true;
    struct Region {
        const char* name;
        RegionalSettings settings;
        QStringList dates;
        QString found;  // part of the second row's date
    } const regions[] = {
        {"US", RegionalSettings{}, {"10/30/03 10:00:39 am", "1/1/1970 12:00:16 am"}, "1/1/1970 12:00:16"},
        {"German", german, {"30.10.2003 10:00:39", "01.01.1970 00:00:16"}, "01.01.1970 00:00:16"},
    };
    Put(Path("news.txt"), "1067508039|a\n16|b\n");
    for (const Region& region : regions) {
        SCOPED_TRACE(region.name);
        SetCurrentRegionalSettings(region.settings);
        Load(Path("news.txt"));  // the edits below are all taken back: nothing is asked
        EXPECT_EQ(Column(0), region.dates);

        // The settings change: the list keeps its texts, and find finds them;
        // the edit dialog offers the date as the new settings write it, which
        // is how it reads the answer.
        SetCurrentRegionalSettings(&region == &regions[0] ? german : RegionalSettings{});
        EXPECT_EQ(Column(0), region.dates);
        Keys(Qt::Key_Down);
        dialogs->inputs.push_back(std::nullopt);
        Keys(Qt::Key_F2);
        const QString now = (&region == &regions[0] ? regions[1] : regions[0]).dates[1];
        EXPECT_TRUE(dialogs->prompts.last().endsWith("|" + now)) << dialogs->prompts.last().toStdString();
        QTest::keyClick(form.get(), Qt::Key_F, Qt::ControlModifier);
        form->FindBar1->FindEdit->setText(region.found);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->FindBar1->Searching(); }, 10000));
        EXPECT_EQ(form->FindBar1->CountLabel->text(), "1 of 1");
        form->FindBar1->Close();

        // A date changed now shows as the new settings write it; undo brings back the old text.
        Keys(Qt::Key_Down);
        ShiftAll(3600);
        const QString shifted = Column(0)[1];
        EXPECT_NE(shifted, region.dates[1]);
        EXPECT_EQ(shifted.contains(u'.'), &region == &regions[0]) << shifted.toStdString();
        ClickRow(1);
        Keys(Qt::Key_C, Qt::ControlModifier);  // the line as a save writes it: the changed stamp in decimal
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "3616|b");
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Column(0), region.dates);
    }
}

// Under en_US then en_GB, 10/11/03 is another day: the dialog offers the
// row's date as en_GB writes it, so that changing only its hour keeps the day.
TEST_F(Session, TheEditDialogOffersTheDateAsTheSettingsOfNowReadIt) {
    SKIP_WITHOUT_ACTIVATION();
    SetCurrentRegionalSettings(RegionalSettingsFromLocale(QLocale(QStringLiteral("en_US"))));
    Put(Path("news.txt"), "1065866439|a\n");  // 2003-10-11 10:00:39 UTC
    ClickLoad(Path("news.txt"));
    const QStringList dates = Column(0);
    ASSERT_TRUE(dates[0].startsWith("10/11/03 10:00:39")) << dates[0].toStdString();
    SetCurrentRegionalSettings(RegionalSettingsFromLocale(QLocale(QStringLiteral("en_GB"))));
    EXPECT_EQ(Column(0), dates);

    dialogs->inputs.push_back(std::nullopt);
    Keys(Qt::Key_F2);
    const QString offered = dialogs->prompts.last().section(u'|', 2);
    EXPECT_EQ(offered, "11/10/2003 10:00:39");
    EXPECT_TRUE(dialogs->prompts.last().contains("For example: 11/10/2003 10:00:39"));

    // Taken as offered: nothing changes.
    dialogs->inputs.push_back(offered);
    Keys(Qt::Key_F2);
    EXPECT_EQ(Column(0), dates);
    EXPECT_EQ(Column(1), QStringList{"1065866439"});
    EXPECT_EQ(form->Session1->HistoryCount(), 0u);
    EXPECT_FALSE(form->isWindowModified());

    dialogs->inputs.push_back(QString(offered).replace("10:00:39", "11:00:39"));
    Keys(Qt::Key_F2);
    EXPECT_EQ(Column(1), QStringList{"1065870039"});  // the same day, an hour later
    EXPECT_EQ(Column(0), QStringList{"11/10/2003 11:00:39"});
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

// The window is modified exactly while the list is not as loaded, through
// undo, redo and a new step in place of one undone.
TEST_F(Session, TheWindowIsModifiedWhileTheListIsNotAsLoaded) {
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("news.txt"), "300|c\n200|b\n100|a\n");
    ClickLoad(Path("news.txt"));
    EXPECT_FALSE(form->isWindowModified());
    const auto press = [&](Qt::Key key) { QTest::keyClick(form.get(), key, Qt::ControlModifier); };
    ShiftAll(60);
    EXPECT_TRUE(form->isWindowModified());
    press(Qt::Key_Z);
    EXPECT_FALSE(form->isWindowModified());
    press(Qt::Key_Y);
    EXPECT_TRUE(form->isWindowModified());
    press(Qt::Key_Z);
    ShiftAll(120);  // in place of the undone shift, which redo no longer reaches
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_FALSE(form->actRedo->isEnabled());
    EXPECT_EQ(form->Session1->HistoryCount(), 1u);
    press(Qt::Key_Z);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(Bytes(), "300|c\r\n200|b\r\n100|a\r\n");
    press(Qt::Key_Y);
    EXPECT_EQ(Bytes(), "420|c\r\n320|b\r\n220|a\r\n");
    EXPECT_TRUE(form->isWindowModified());
}

TEST_F(Session, TheHistoryDropsItsOldestStepsPastItsBudget) {
    SKIP_WITHOUT_ACTIVATION();
    std::string news;
    for (int i = 2000; i > 0; --i) news += std::to_string(1000000 + i * 100) + "|article " + std::to_string(i) + "\n";
    Put(Path("news.txt"), QByteArray::fromStdString(news));
    ClickLoad(Path("news.txt"));
    ShiftAll(60);
    const std::size_t oneShift = form->Session1->HistoryBytes();
    ASSERT_GT(oneShift, 2000u * 16);  // the rows' old and new stamps
    // Room for two shifts of every row, not three.
    form->Session1->SetHistoryBudget(oneShift * 5 / 2);
    const std::string afterFirst = Bytes();
    ShiftAll(60);
    const std::string afterSecond = Bytes();
    ShiftAll(60);
    EXPECT_LE(form->Session1->HistoryBytes(), oneShift * 5 / 2);

    // The two latest steps come back, exactly; then the menu says no more.
    ASSERT_TRUE(form->actUndo->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), afterSecond);
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), afterFirst);
    EXPECT_FALSE(form->actUndo->isEnabled());
    EXPECT_EQ(form->actUndo->text(), "&Undo");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), afterFirst);
    EXPECT_TRUE(form->isWindowModified());  // the file as loaded can no longer be reached

    // Redo still goes forward through what is kept, and the save writes it.
    ASSERT_TRUE(form->actRedo->isEnabled());
    EXPECT_EQ(form->actRedo->text(), "&Redo Shift dates");
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), afterSecond);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    WaitForFiles();
    EXPECT_EQ(Get(Path("news.txt")).toStdString(), afterSecond);
}
