// The journal of unsaved changes: what it writes for each step, that it goes
// when the changes do, that a torn one is refused whole, and the offer of a
// left one when its file is opened again.
#include <QProcess>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/journal_files.h"
#include "app/journal_format.h"
#include "journal_fixture.h"
#include "news/interrupted_save.h"

using namespace stampwright;
using namespace stampwright::testing;

namespace {

std::string Bytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

class ChangeJournal : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath(QStringLiteral("state/stampwright/journals"));
        news = dir.filePath(QStringLiteral("news.txt"));
        PutFile(news, NewsText(1000));
    }
    std::unique_ptr<JournalWindow> Window() {
        return std::make_unique<JournalWindow>(dir.filePath(QStringLiteral("settings.ini")), folder);
    }
    std::unique_ptr<JournalWindow> Opened() {
        auto window = Window();
        window->Run([&](TFileFlow& f) { f.OpenFile(news); });
        EXPECT_EQ(window->session.Items().Count(), 1000u);
        return window;
    }
    // The one journal in the folder, read.
    DecodedJournal OnlyJournal() {
        const QStringList names = JournalsIn(folder);
        EXPECT_EQ(names.size(), 1) << names.join(u' ').toStdString();
        return names.isEmpty() ? DecodedJournal{} : DecodeJournal(Bytes(folder + u'/' + names.front()));
    }
    // Keeps a window's journal as a crash would leave it: the window goes, the file stays.
    void LeaveJournalOf(std::unique_ptr<JournalWindow> window) {
        const QStringList names = JournalsIn(folder);
        ASSERT_EQ(names.size(), 1);
        const std::string bytes = Bytes(folder + u'/' + names.front());
        window.reset();
        SpinUntil([&] { return JournalsIn(folder).isEmpty(); });
        PutFile(folder + u'/' + names.front(), bytes);
    }
    std::vector<std::int64_t> Stamps(const JournalWindow& w) const {
        std::vector<std::int64_t> stamps;
        for (const TListItem& row : w.session.Items()) stamps.push_back(row.Stamp());
        return stamps;
    }

    QTemporaryDir dir;
    QString folder;
    QString news;
};

TEST_F(ChangeJournal, EachStepIsOneEntryThatReadsBackExactly) {
    auto w = Opened();
    // Typed with a single-digit day and hour: not the text the stamp makes, so kept as typed.
    const std::string typed = "01/02/2024 3:04:05 pm";
    w->Type(5, typed);
    const std::size_t typedAt = w->session.Items().IndexesOfIds({5}).front();
    ASSERT_TRUE(w->session.Items().ShowsTyped(typedAt)) << w->session.Items().Caption(typedAt);
    RowIndexes all(1000);
    for (std::uint32_t k = 0; k < 1000; ++k) all[k] = k;
    w->Shift(all, 3600);
    w->session.Step(true);
    w->session.Step(false);
    w->Settle();

    const DecodedJournal journal = OnlyJournal();
    ASSERT_TRUE(journal.contents) << int(journal.damage);
    const JournalContents& c = *journal.contents;
    EXPECT_EQ(QString::fromStdString(c.header.file), news);
    EXPECT_EQ(c.header.size, qint64(NewsText(1000).size()));
    EXPECT_EQ(c.header.digest.size(), 32);
    ASSERT_EQ(c.entries.size(), 4u);
    const JournalStep steps[] = {JournalStep::Edit, JournalStep::Edit, JournalStep::Undo, JournalStep::Redo};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(c.entries[k].step, steps[k]) << k;

    const JournalEntry& edit = c.entries[0];
    ASSERT_EQ(edit.rows.size(), 1u);
    EXPECT_EQ(edit.rows[0].line, 5u);
    EXPECT_EQ(edit.rows[0].was, 1700000000 - 300);
    EXPECT_EQ(edit.rows[0].typed, typed);
    EXPECT_EQ(edit.name, "Change date");

    const JournalEntry& shift = c.entries[1];
    ASSERT_EQ(shift.rows.size(), 1000u) << "a shift of 1000 rows is one entry";
    for (const JournalRow& row : shift.rows) {
        EXPECT_EQ(row.now, row.was + 3600);
        EXPECT_EQ(row.tail, TailDigest("|Article " + std::to_string(row.line) + "|body")) << row.line;
    }
    // Undo names each row's way back; redo its way forward again.
    EXPECT_EQ(c.entries[2].rows[0].was, shift.rows[0].now);
    EXPECT_EQ(c.entries[2].rows[0].now, shift.rows[0].was);
    EXPECT_EQ(c.entries[3].rows, shift.rows);
}

TEST_F(ChangeJournal, GoesOnceTheRowsAreAsTheirFileHoldsThem) {
    struct Case {
        const char* name;
        std::function<void(JournalWindow&)> end;
    } const cases[] = {
        {"saved", [](JournalWindow& w) { w.Run([](TFileFlow& f) { f.Save(); }); }},
        {"reloaded, discarding", [](JournalWindow& w) {
             w.questions->unsaved = {TUnsavedAnswer::Discard};
             w.Run([](TFileFlow& f) { f.Reload(); });
         }},
        {"another file opened", [this](JournalWindow& w) {
             const QString other = dir.filePath(QStringLiteral("other.txt"));
             PutFile(other, NewsText(3));
             w.questions->unsaved = {TUnsavedAnswer::Discard};
             w.Run([&](TFileFlow& f) { f.OpenFile(other); });
         }},
        {"undone back to clean", [](JournalWindow& w) {
             w.session.Step(true);
             w.session.Step(true);
             w.Settle();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PutFile(news, NewsText(1000));
        auto w = Opened();
        w->SetStamp(10, 1500000000);
        w->SetStamp(3, 1800000000);
        w->Settle();
        ASSERT_EQ(JournalsIn(folder).size(), 1);
        c.end(*w);
        EXPECT_TRUE(JournalsIn(folder).isEmpty());
        // The next change starts a journal of its own.
        w->SetStamp(0, 1600000000);
        w->Settle();
        EXPECT_EQ(JournalsIn(folder).size(), 1);
    }
    // Closing after the changes were discarded (the window asked).
    {
        auto w = Opened();
        w->SetStamp(10, 1500000000);
        w->Settle();
    }
    EXPECT_TRUE(SpinUntil([&] { return JournalsIn(folder).isEmpty(); }));
}

TEST_F(ChangeJournal, OnlyTheUserMayReadIt) {
    const mode_t before = ::umask(0);  // the journal does not lean on the user's umask
    auto w = Opened();
    w->SetStamp(10, 1500000000);
    w->Settle();
    ::umask(before);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    ASSERT_EQ(JournalsIn(folder).size(), 1);
    ASSERT_EQ(::stat(QFile::encodeName(folder + u'/' + JournalsIn(folder).front()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// A crash may leave the last write at any length: the journal then reads as
// it was before that write began, or not at all; never with part of a step.
TEST_F(ChangeJournal, ATornLastWriteIsRefusedWholeNeverHalfRead) {
    auto w = Opened();
    w->SetStamp(10, 1500000000);
    w->Settle();
    const std::string first = Bytes(folder + u'/' + JournalsIn(folder).front());
    RowIndexes rows{1, 2, 3, 4};
    w->Shift(rows, -7200);
    w->Settle();
    const std::string whole = Bytes(folder + u'/' + JournalsIn(folder).front());
    ASSERT_GT(whole.size(), first.size());
    ASSERT_EQ(whole.substr(0, first.size()), first);

    const DecodedJournal previous = DecodeJournal(first);
    ASSERT_TRUE(previous.contents);
    ASSERT_EQ(previous.contents->entries.size(), 1u);
    ASSERT_EQ(DecodeJournal(whole).contents->entries.size(), 2u);
    for (std::size_t cut = first.size() + 1; cut < whole.size(); ++cut) {
        const DecodedJournal torn = DecodeJournal(std::string_view(whole).substr(0, cut));
        EXPECT_FALSE(torn.contents) << "cut at " << cut;
        EXPECT_EQ(torn.damage, DecodedJournal::Damage::Torn) << "cut at " << cut;
    }
    // A write whose length made it to the disk but not all its bytes (zeros in their place).
    for (std::size_t at = first.size() + 12; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] = char(damaged[at] ^ 0x5a);
        EXPECT_FALSE(DecodeJournal(damaged).contents) << "byte " << at;
    }
    // Cut anywhere in its first writes, it is refused too, or (cut after its header) holds no step.
    for (std::size_t cut = 0; cut < first.size(); ++cut) {
        const DecodedJournal torn = DecodeJournal(std::string_view(first).substr(0, cut));
        EXPECT_TRUE(!torn.contents || torn.contents->entries.empty()) << "cut at " << cut;
    }

    // And offered as such: Discard or keep it, never Restore.
    const QString name = folder + u'/' + JournalsIn(folder).front();
    w.reset();
    SpinUntil([&] { return JournalsIn(folder).isEmpty(); });
    PutFile(name, whole.substr(0, whole.size() - 3));
    auto again = Window();
    again->questions->journalAnswers = {TJournalAnswer::Restore};
    again->Run([&](TFileFlow& f) { f.OpenFile(news); });
    ASSERT_TRUE(SpinUntil([&] { return !again->questions->journalOffers.empty(); }));
    EXPECT_EQ(again->questions->journalOffers.front(), TJournalOffer::CutOff);
    EXPECT_TRUE(again->session.IsClean()) << "nothing of it applied";
    EXPECT_EQ(Stamps(*again)[10], 1700000000 - 600);
    again->Settle();
    EXPECT_EQ(JournalsIn(folder).size(), 1) << "an answer of Restore it was not offered keeps it";
}

TEST_F(ChangeJournal, ALeftJournalIsOfferedAndRestoredAsUndoableChanges) {
    auto w = Opened();
    const std::string typed = "01/02/2024 3:04:05 pm";
    w->Type(7, typed);
    w->SetStamp(500, 1750000000);
    w->Shift({20, 21, 22}, 86400);
    w->session.Step(true);  // the shift undone: restored, it can be redone
    const std::vector<std::int64_t> expected = Stamps(*w);
    const QString undo = w->session.UndoText(), redo = w->session.RedoText();
    w->Settle();
    // While a window holds its journal, another on the same file is offered nothing.
    auto other = Opened();
    other->Settle();
    EXPECT_TRUE(other->questions->journalOffers.empty());
    other.reset();
    LeaveJournalOf(std::move(w));

    auto again = Window();
    again->questions->journalAnswers = {TJournalAnswer::Restore};
    again->Run([&](TFileFlow& f) { f.OpenFile(news); });
    ASSERT_TRUE(SpinUntil([&] { return !again->questions->journalOffers.empty(); }));
    EXPECT_EQ(again->questions->journalOffers.front(), TJournalOffer::Restorable);
    EXPECT_EQ(Stamps(*again), expected);
    const std::size_t at = again->session.Items().IndexesOfIds({7}).front();
    EXPECT_EQ(again->session.Items().Caption(at), typed) << "reads back as typed";
    EXPECT_FALSE(again->session.IsClean()) << "restored changes are unsaved";
    EXPECT_EQ(again->session.UndoText(), undo);
    EXPECT_EQ(again->session.RedoText(), redo);
    again->Settle();
    // The left journal went; this window's own now holds the changes.
    const DecodedJournal own = OnlyJournal();
    ASSERT_TRUE(own.contents);
    EXPECT_EQ(own.contents->header.pid, ::getpid());
    again->session.Step(true);
    again->session.Step(true);
    EXPECT_TRUE(again->session.IsClean()) << "each restored change undoes";
    EXPECT_EQ(Stamps(*again), [] {
        std::vector<std::int64_t> s;
        for (int k = 0; k < 1000; ++k) s.push_back(1700000000 - 60 * k);
        return s;
    }());
}

// Onto the very bytes it was made on, a journal whose article does not have
// its line's text is not restored: offered as damaged, never applied.
TEST_F(ChangeJournal, AnArticleThatIsNotItsLinesTextIsNeverRestored) {
    for (const bool spoiled : {false, true}) {
        SCOPED_TRACE(spoiled ? "spoiled" : "whole");
        auto w = Opened();
        w->SetStamp(900, 1750000000);
        w->Settle();
        LeaveJournalOf(std::move(w));
        const QString name = folder + u'/' + JournalsIn(folder).front();
        DecodedJournal left = DecodeJournal(Bytes(name));
        ASSERT_TRUE(left.contents);
        if (spoiled) left.contents->entries.front().rows.front().tail ^= 2;
        std::string bytes = EncodeHeader(left.contents->header);
        for (const JournalEntry& entry : left.contents->entries) bytes += EncodeEntry(entry);
        PutFile(name, bytes);

        auto again = Window();
        again->questions->journalAnswers = {TJournalAnswer::Restore};
        again->Run([&](TFileFlow& f) { f.OpenFile(news); });
        ASSERT_TRUE(SpinUntil([&] { return !again->questions->journalOffers.empty(); }));
        again->Settle();
        EXPECT_EQ(again->questions->journalOffers.front(),
                  spoiled ? TJournalOffer::Damaged : TJournalOffer::Restorable);
        EXPECT_EQ(again->session.IsClean(), spoiled);
        for (const QString& left : JournalsIn(folder)) QFile::remove(folder + u'/' + left);
        again.reset();
    }
}

// Merged into a file changed since, a typed date still reads back as typed.
TEST_F(ChangeJournal, ATypedDateMergedIntoAChangedFileReadsBackAsTyped) {
    const std::string original = NewsText(1000);
    PutFile(news, original);
    auto w = Opened();
    const std::string typed = "01/02/2024 3:04:05 pm";
    w->Type(7, typed);
    w->Settle();
    LeaveJournalOf(std::move(w));
    PutFile(news, "1800000000|Fresh|body\r\n" + original);

    auto again = Window();
    again->questions->journalAnswers = {TJournalAnswer::Restore};
    again->Run([&](TFileFlow& f) { f.OpenFile(news); });
    ASSERT_TRUE(SpinUntil([&] { return !again->questions->journalOffers.empty() && !again->session.Busy(); }));
    again->Settle();
    EXPECT_EQ(again->questions->journalOffers.front(), TJournalOffer::FileChanged);
    const TListItems& items = again->session.Items();
    std::optional<std::size_t> at;
    for (std::size_t row = 0; row < items.Count(); ++row)
        if (items.Tail(row) == "|Article 7|body") at = row;
    ASSERT_TRUE(at);
    EXPECT_TRUE(items.ShowsTyped(*at));
    EXPECT_EQ(items.Caption(*at), typed);
    EXPECT_FALSE(again->session.IsClean());
}

// Onto a file changed since, the changes come back by the merge's rule: found
// by their text, whatever moved; anything else asked, never guessed.
TEST_F(ChangeJournal, OntoAChangedFileTheChangesAreMergedIn) {
    const std::string original = NewsText(1000);
    // Both keep their places in the list, so rows 10 and 20 are articles 10 and 20 throughout.
    constexpr std::int64_t kTen = 1700000000 - 60 * 10 + 30, kTwenty = 1700000000 - 60 * 20 + 30;
    const auto without = [&](int line) {  // the file with one article gone
        std::string text;
        std::size_t at = 0;
        for (int k = 0; at < original.size(); ++k) {
            const std::size_t end = original.find('\n', at) + 1;
            if (k != line) text += original.substr(at, end - at);
            at = end;
        }
        return text;
    };
    std::string changedThere = original;  // article 20's stamp changed by the other side too
    changedThere.replace(changedThere.find(std::to_string(1700000000 - 60 * 20) + "|Article 20|"), 10, "1600000000");
    const struct {
        const char* name;
        std::string file;
        TJournalAnswer answer;
        std::optional<std::vector<MergeChoice>> choices;  // asked only where a change conflicts
        std::vector<MergeConflict::Kind> conflicts;
        std::optional<std::int64_t> ten, twenty;  // the two articles' stamps after; none: gone
        bool kept;                                // the left journal is still there
    } cases[] = {
        {"added on top", "1800000000|Fresh|body\r\n" + original, TJournalAnswer::Restore, {}, {}, kTen,
         kTwenty, false},
        {"gone and changed there, mine", without(10), TJournalAnswer::Restore,
         std::vector<MergeChoice>{MergeChoice::Mine}, {MergeConflict::Kind::Gone}, std::nullopt, kTwenty, false},
        {"changed there, theirs", changedThere, TJournalAnswer::Restore, std::vector<MergeChoice>{MergeChoice::Theirs},
         {MergeConflict::Kind::ChangedThere}, kTen, 1600000000, false},
        {"changed there, cancelled", changedThere, TJournalAnswer::Restore, std::nullopt,
         {MergeConflict::Kind::ChangedThere}, 1700000000 - 60 * 10, 1600000000, true},
        {"kept for later", changedThere, TJournalAnswer::Later, {}, {}, 1700000000 - 60 * 10, 1600000000, true},
        {"discarded", changedThere, TJournalAnswer::Discard, {}, {}, 1700000000 - 60 * 10, 1600000000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutFile(news, original);
        auto w = Opened();
        w->SetStamp(10, kTen);
        w->SetStamp(20, kTwenty);
        w->Settle();
        LeaveJournalOf(std::move(w));
        PutFile(news, c.file);  // another program wrote the file since

        auto again = Window();
        again->questions->journalAnswers = {c.answer};
        again->questions->conflictAnswers = {c.choices};
        again->Run([&](TFileFlow& f) { f.OpenFile(news); });
        ASSERT_TRUE(SpinUntil([&] { return !again->questions->journalOffers.empty() && !again->session.Busy(); }));
        again->Settle();
        EXPECT_EQ(again->questions->journalOffers.front(), TJournalOffer::FileChanged);
        std::vector<MergeConflict::Kind> asked;
        for (const auto& list : again->questions->conflictsAsked)
            for (const MergeConflict& conflict : list) asked.push_back(conflict.kind);
        EXPECT_EQ(asked, c.conflicts);
        for (const auto& list : again->questions->conflictsAsked)
            for (const MergeConflict& conflict : list)
                if (conflict.kind == MergeConflict::Kind::Gone) {
                    EXPECT_NE(conflict.change.article.find("line 11 of news.txt"), std::string::npos)
                        << conflict.change.article;
                }
        const auto stampOf = [&](const std::string& article) -> std::optional<std::int64_t> {
            const TListItems& items = again->session.Items();
            for (std::size_t row = 0; row < items.Count(); ++row)
                if (items.Tail(row) == "|" + article + "|body") return items[row].Stamp();
            return std::nullopt;
        };
        EXPECT_EQ(stampOf("Article 10"), c.ten);
        EXPECT_EQ(stampOf("Article 20"), c.twenty);
        const bool merged = c.answer == TJournalAnswer::Restore && !c.kept;
        EXPECT_EQ(again->session.IsClean(), !merged);
        // Merged: this window's own journal holds them and the left one went.
        const QStringList left = JournalsIn(folder);
        EXPECT_EQ(left.size(), std::size_t(c.kept) + std::size_t(merged)) << left.join(u' ').toStdString();
        if (merged) {
            const DecodedJournal own = OnlyJournal();
            ASSERT_TRUE(own.contents);
            EXPECT_EQ(own.contents->header.pid, ::getpid());
        }
        for (const QString& name : JournalsIn(folder)) QFile::remove(folder + u'/' + name);
        again.reset();
    }
}

TEST_F(ChangeJournal, ACutShortSaveIsSettledBeforeTheJournalIsOffered) {
    // The crash came during a save: the file holds part of the new text, the copy the old one.
    const std::string original = NewsText(1000);
    const std::string halfWritten = original.substr(0, original.size() / 2);
    const struct {
        TLeftCopyAnswer answer;
        TJournalOffer offer;  // the text the journal's changes meet decides
    } cases[] = {
        {TLeftCopyAnswer::PutBack, TJournalOffer::Restorable},
        {TLeftCopyAnswer::Later, TJournalOffer::FileChanged},
        {TLeftCopyAnswer::Discard, TJournalOffer::FileChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        PutFile(news, original);
        auto w = Opened();
        w->SetStamp(10, 1500000000);
        w->Settle();
        LeaveJournalOf(std::move(w));
        PutFile(news, halfWritten);
        PutFile(InterruptedSavePath(news), original);

        auto again = Window();
        again->questions->leftCopyAnswers = {c.answer};
        again->questions->journalAnswers = {TJournalAnswer::Restore};
        again->Run([&](TFileFlow& f) { f.OpenFile(news); });
        ASSERT_TRUE(SpinUntil([&] { return !again->questions->journalOffers.empty() && !again->session.Busy(); }));
        again->Settle();
        EXPECT_EQ(again->questions->asked, (QStringList{QStringLiteral("left copy"), QStringLiteral("journal")}));
        EXPECT_EQ(again->questions->journalOffers.front(), c.offer);
        EXPECT_FALSE(again->session.IsClean()) << "restored, onto the file put back or merged into the half";
        QFile::remove(InterruptedSavePath(news));
        for (const QString& name : JournalsIn(folder)) QFile::remove(folder + u'/' + name);
        again.reset();
    }
}

// The real thing: a process that made two changes is killed once they are on
// the disk, and the next one on the file gets them back.
TEST_F(ChangeJournal, TwoChangesOfAKilledProcessComeBack) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(JOURNAL_CHILD), {news, dir.filePath(QStringLiteral("child.ini"))});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(SpinUntil([&] { return (said += child.readAllStandardOutput()).contains("synced"); }))
        << child.readAllStandardError().toStdString();
    std::printf("The child's two changes were on the disk %s", said.constData());
    child.kill();  // SIGKILL: nothing of the child's runs after it
    ASSERT_TRUE(child.waitForFinished());
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(JournalsIn(folder).size(), 1);

    auto again = Window();
    again->questions->journalAnswers = {TJournalAnswer::Restore};
    again->Run([&](TFileFlow& f) { f.OpenFile(news); });
    ASSERT_TRUE(SpinUntil([&] { return !again->questions->journalOffers.empty(); }));
    EXPECT_EQ(again->questions->journalOffers.front(), TJournalOffer::Restorable);
    const TListItems& items = again->session.Items();
    EXPECT_EQ(items[items.IndexesOfIds({10}).front()].Stamp(), 1500000000);
    EXPECT_EQ(items[items.IndexesOfIds({3}).front()].Stamp(), 1800000000);
    EXPECT_EQ(again->session.HistoryCount(), 2u);
}

}  // namespace
