// The merge's two real dialogs: the save's question offering Merge My
// Changes, and the choice for each change the merge could not carry over.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "ui/bidi_text.h"
#include "ui/dialogs.h"
#include "ui/merge_conflicts_dialog.h"
#include "when_open.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

// The text is compared whole, with the & that marks the shortcut letter. The result is nullptr
// when no button has it, and callers here click at once, so their text has to match the dialog's
// label exactly.
QPushButton* ButtonNamed(QMessageBox* box, const QString& text) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

TEST(MergeDialogs, TheSavesQuestionOffersMergeAsItsDefaultAndEscapeCancels) {
    struct Case {
        const char* name;
        std::function<void(QMessageBox*)> answer;
        TOverwriteAnswer expected;
    };
    const std::vector<Case> cases = {
        {"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, TOverwriteAnswer::Merge},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, TOverwriteAnswer::Cancel},
        {"Overwrite", [](QMessageBox* box) { ButtonNamed(box, "&Overwrite")->click(); }, TOverwriteAnswer::Overwrite},
        {"Merge", [](QMessageBox* box) { ButtonNamed(box, "&Merge My Changes")->click(); }, TOverwriteAnswer::Merge},
    };
    TQtDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList buttons;
        QString text, defaultButton;
        // The question is modal and AskOverwriteOrMerge returns after it is answered, so the
        // action has to be set up first. It copies the texts out of the box before c.answer closes
        // it.
        WhenOpen<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            for (QAbstractButton* b : box->buttons()) buttons << b->text();
            defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
            c.answer(box);
        });
        EXPECT_EQ(dialogs.AskOverwriteOrMerge(nullptr, "/some/news.txt", false), c.expected);
        EXPECT_TRUE(text.contains("changed by another program")) << text.toStdString();
        EXPECT_EQ(buttons.size(), 3);
        EXPECT_TRUE(buttons.contains("&Merge My Changes") && buttons.contains("&Overwrite")) << buttons.join(", ").toStdString();
        EXPECT_EQ(defaultButton, "&Merge My Changes");
    }
}

// A file on a server is said to have changed there; a removed one cannot take a merge.
TEST(MergeDialogs, TheQuestionNamesTheServerAndOffersNoMergeForARemovedFile) {
    TQtDialogs dialogs;
    QString text;
    QStringList buttons;
    // Both questions use this lambda, so it clears buttons first; otherwise the Merge button of
    // the first question would still be in the list for the second.
    const auto look = [&](QMessageBox* box) {
        text = box->text();
        buttons.clear();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        QTest::keyClick(box, Qt::Key_Escape);
    };
    WhenOpen<QMessageBox>(look);
    EXPECT_EQ(dialogs.AskOverwriteOrMerge(nullptr, "sftp://me@example.org/site/news.txt", false),
              TOverwriteAnswer::Cancel);
    EXPECT_TRUE(text.contains("changed on the server")) << text.toStdString();
    EXPECT_TRUE(buttons.contains("&Merge My Changes"));
    WhenOpen<QMessageBox>(look);
    EXPECT_EQ(dialogs.AskOverwriteOrMerge(nullptr, "/some/news.txt", true), TOverwriteAnswer::Cancel);
    EXPECT_TRUE(text.contains("removed or renamed")) << text.toStdString();
    EXPECT_FALSE(buttons.contains("&Merge My Changes"));
    EXPECT_TRUE(buttons.contains("&Overwrite"));
}

// Builds a conflict over one change, the stamp 200 set to 250, with the stamps that the file now
// gives for the same article. mineRow is the row where the own date could go, and nullopt where
// there is none.
MergeConflict Conflict(MergeConflict::Kind kind, std::string article, std::vector<std::string> theirs,
                       std::optional<std::size_t> mineRow) {
    MergeConflict c;
    c.kind = kind;
    c.change = StampChange{std::move(article), "200", "250"};
    // The count is taken before theirs is moved from on the next line.
    c.lines = theirs.size();
    c.theirs = std::move(theirs);
    c.mineRow = mineRow;
    return c;
}

// A date text that needs no regional settings: stamp 150 becomes "day 150", which the checks can
// name directly.
const TDialogs::DateOfStamp kDateOf = [](std::int64_t stamp) { return QStringLiteral("day %1").arg(stamp); };

// One conflict for each of three kinds. The first alone has a row for the own date, so it is the
// one where Mine can be chosen. Its 400 letters make the article long enough to be shortened.
std::vector<MergeConflict> ThreeConflicts() {
    return {Conflict(MergeConflict::Kind::ChangedThere, "b, " + std::string(400, 'x'), {"150"}, 2),
            Conflict(MergeConflict::Kind::Gone, "gone one", {}, std::nullopt),
            Conflict(MergeConflict::Kind::Repeated, "twice", {"200", "300"}, std::nullopt)};
}

TEST(MergeDialogs, EachConflictShowsItsDatesAndOffersMineOnlyWhereItCanBeGiven) {
    TMergeConflictsDialog dialog(nullptr, "/some/news.txt", ThreeConflicts(), kDateOf);
    dialog.show();
    // Widths and visibility mean something once the window has been laid out and shown, so wait
    // for that before measuring.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(dialog.Lines.size(), 3u);
    const auto& first = dialog.Lines[0];
    EXPECT_EQ(first.before->text(), Isolated("day 200"));
    EXPECT_EQ(first.mine->text(), Isolated("day 250"));
    EXPECT_EQ(first.theirs->text(), Isolated("day 150"));
    // A repeated article has one date for each of its lines in the file, set one below the other.
    EXPECT_EQ(dialog.Lines[2].theirs->text(), Isolated("day 200") + "\n" + Isolated("day 300"));
    // A long article is shortened, and whole in its tooltip; the dates are never cut.
    EXPECT_TRUE(first.article->text().endsWith(u'\u2026')) << first.article->text().toStdString();
    EXPECT_TRUE(first.article->toolTip().contains("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"));
    // A label at least as wide as its size hint does not clip its text; the article passes because
    // its text was shortened first.
    for (const auto& line : dialog.Lines)
        for (QLabel* label : {line.article, line.before, line.mine, line.theirs})
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    EXPECT_TRUE(first.useMine->isEnabled());
    EXPECT_EQ(first.reason, nullptr);
    EXPECT_TRUE(first.useMine->accessibleName().contains("Use Mine for b, xxx"));
    EXPECT_TRUE(first.useMine->accessibleDescription().contains("day 250"));
    struct Off {
        std::size_t line;
        const char* why;
    };
    // The reason is given twice, in the button's tooltip and in a label that shows without
    // pointing at it.
    for (const Off& off : {Off{1, "the article is gone"}, Off{2, "the text appears more than once"}}) {
        const auto& line = dialog.Lines[off.line];
        EXPECT_FALSE(line.useMine->isEnabled()) << off.why;
        EXPECT_TRUE(line.useMine->toolTip().contains(off.why));
        // A line that offers Mine has a null reason label, as the first one does, so stop here
        // before using it.
        ASSERT_NE(line.reason, nullptr);
        EXPECT_TRUE(line.reason->isVisible());
        EXPECT_TRUE(line.reason->text().contains(off.why));
        EXPECT_GE(line.reason->width(), line.reason->sizeHint().width());
    }
    using C = std::vector<MergeChoice>;
    const MergeChoice M = MergeChoice::Mine, T = MergeChoice::Theirs;
    EXPECT_EQ(dialog.Choices(), (C{T, T, T}));  // the file as it is now, until chosen
    dialog.MineForAll->click();
    // Mine for all skips the lines where Mine is disabled and leaves them on Theirs.
    EXPECT_EQ(dialog.Choices(), (C{M, T, T}));
    dialog.TheirsForAll->click();
    EXPECT_EQ(dialog.Choices(), (C{T, T, T}));
}

TEST(MergeDialogs, TheArrowKeysMoveWithinALinesPair) {
    SKIP_WITHOUT_ACTIVATION();  // the arrows move the keyboard focus, which an inactive window has not
    TMergeConflictsDialog dialog(nullptr, "/some/news.txt", ThreeConflicts(), kDateOf);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const auto& first = dialog.Lines[0];
    first.useTheirs->setFocus();
    // Focus starts on the chosen Theirs; Left goes to Mine in the same line and selects it, and
    // the other two lines stay as they were.
    QTest::keyClick(first.useTheirs, Qt::Key_Left);
    using C = std::vector<MergeChoice>;
    EXPECT_EQ(dialog.Choices(), (C{MergeChoice::Mine, MergeChoice::Theirs, MergeChoice::Theirs}));
}

TEST(MergeDialogs, OkTakesTheChoicesAndCancelNone) {
    TQtDialogs dialogs;
    WhenOpen<TMergeConflictsDialog>([](TMergeConflictsDialog* d) {
        d->Lines[0].useMine->click();
        QTest::keyClick(d, Qt::Key_Return);  // OK is the default
    });
    EXPECT_EQ(dialogs.AskMergeConflicts(nullptr, "/some/news.txt", ThreeConflicts(), kDateOf),
              (std::vector<MergeChoice>{MergeChoice::Mine, MergeChoice::Theirs, MergeChoice::Theirs}));
    WhenOpen<TMergeConflictsDialog>([](TMergeConflictsDialog* d) {
        d->Lines[0].useMine->click();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    // Mine was clicked before Escape, yet the answer is nullopt and not a list: the caller can
    // tell cancelling from a choice of Theirs throughout.
    EXPECT_EQ(dialogs.AskMergeConflicts(nullptr, "/some/news.txt", ThreeConflicts(), kDateOf), std::nullopt);
}

}  // namespace
