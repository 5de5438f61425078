// A save that finds its file changed by someone else, answered with Merge My
// Changes: the window reads the file again, asks about the changes it cannot
// carry over, and shows the merge's progress, its end and its stop.
#include <QDateTime>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

#include "window_fixture.h"

using namespace stampwright;

namespace {

// The dialogs, also answering the merge's questions; what they were shown is kept.
class MergeDialogs : public ScriptedDialogs {
public:
    std::deque<TOverwriteAnswer> overwriteOrMerge;
    std::deque<std::optional<std::vector<MergeChoice>>> conflictAnswers;
    std::vector<MergeConflict> conflictsShown;
    QStringList datesShown;  // each conflict's before, mine and theirs, as the dialog would show them

    TOverwriteAnswer AskOverwriteOrMerge(QWidget*, const QString& path, bool removed) override {
        questions << (removed ? "overwrite or merge removed " : "overwrite or merge changed ") +
                         QFileInfo(path).fileName();
        if (overwriteOrMerge.empty()) {
            ADD_FAILURE() << "the overwrite question was not expected";
            return TOverwriteAnswer::Cancel;
        }
        const TOverwriteAnswer answer = overwriteOrMerge.front();
        overwriteOrMerge.pop_front();
        return answer;
    }
    std::optional<std::vector<MergeChoice>> AskMergeConflicts(QWidget*, const QString& path,
                                                              const std::vector<MergeConflict>& conflicts,
                                                              const DateOfStamp& dateOf) override {
        questions << "conflicts in " + QFileInfo(path).fileName();
        conflictsShown = conflicts;
        for (const MergeConflict& c : conflicts) {
            QString theirs;
            for (const std::string& t : c.theirs) theirs += dateOf(std::stoll(t));
            datesShown << dateOf(std::stoll(c.change.before)) + " / " + dateOf(std::stoll(c.change.mine)) + " / " +
                              theirs;
        }
        if (conflictAnswers.empty()) {
            ADD_FAILURE() << "the conflicts were not expected";
            return std::nullopt;
        }
        std::optional<std::vector<MergeChoice>> answer;
        answer.swap(conflictAnswers.front());
        conflictAnswers.pop_front();
        return answer;
    }
};

class MergeWindow : public ActiveWindowTest {
protected:
    void SetUp() override {
        ActiveWindowTest::SetUp();
        // The window again, over dialogs that answer the merge's questions too.
        form.reset();
        merge = std::make_shared<MergeDialogs>();
        dialogs = merge;
        form = std::make_unique<TForm1>(dialogs);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        if (OnWayland()) return;
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        TBackground::SetStarter(nullptr);
        ActiveWindowTest::TearDown();
    }

    // Loads news.txt, then gives the row with stamp `from` the stamp `to`
    // through the date dialog, as the user would; dateBefore: the date the row showed.
    void LoadAndChange(const QByteArray& text, int from, int to, QString* dateBefore = nullptr) {
        Put(Path("news.txt"), text);
        Load(Path("news.txt"));
        const int row = static_cast<int>(Column(1).indexOf(QString::number(from)));
        ASSERT_GE(row, 0);
        if (dateBefore) *dateBefore = Cell(row, 0);
        dialogs->inputs.push_back(QDateTime::fromSecsSinceEpoch(to, Qt::UTC).toString("M/d/yyyy H:mm:ss"));
        ClickRow(row);
        DoubleClickRow(row);
        ASSERT_TRUE(Column(1).contains(QString::number(to)));
        ASSERT_TRUE(form->isWindowModified());
    }
    // Another program writes the file meanwhile; a second later, so that its time differs too.
    void ChangeOutside(const QByteArray& text) {
        QTest::qWait(1100);
        Put(Path("news.txt"), text);
    }
    QString Note() const { return form->StatusBar1->currentMessage(); }
    void Undo() {
        ASSERT_TRUE(form->actUndo->isEnabled());
        form->actUndo->trigger();
    }

    std::shared_ptr<MergeDialogs> merge;
};

TEST_F(MergeWindow, TheSavesQuestionMergesTheOtherProgramsArticleWithMyDate) {
    SKIP_WITHOUT_ACTIVATION();
    LoadAndChange("300|c\n200|b\n100|a\n", 200, 250);
    const QByteArray theirs = "400|d, new there\n300|c\n200|b\n100|a\n";
    ChangeOutside(theirs);
    merge->overwriteOrMerge.push_back(TOverwriteAnswer::Merge);
    ClickSave();
    EXPECT_EQ(dialogs->questions, QStringList{"overwrite or merge changed news.txt"});
    EXPECT_EQ(Column(1), (QStringList{"400", "300", "250", "100"}));
    EXPECT_EQ(Column(2), (QStringList{"|d, new there", "|c", "|b", "|a"}));
    EXPECT_EQ(Count(), "4 items in news.txt");  // the merged list's, not the one before
    // Said below the list, beside the count rather than over it, until the list next changes.
    EXPECT_TRUE(form->SaveNote1->isVisible());
    EXPECT_TRUE(form->SaveNote1->Text().contains("merged")) << form->SaveNote1->Text().toStdString();
    EXPECT_TRUE(Note().isEmpty()) << Note().toStdString();
    EXPECT_EQ(Get(Path("news.txt")), theirs);  // unsaved
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();

    // One step takes my change back, to the file as it is; none goes further.
    Undo();
    EXPECT_TRUE(form->SaveNote1->Text().isEmpty()) << "the note spoke of the merged list";
    EXPECT_EQ(Column(1), (QStringList{"400", "300", "200", "100"}));
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_FALSE(form->actUndo->isEnabled());
}

// The same article's date changed here and there: the dialog is asked, with
// the dates as the list shows them, and its answer is what the list takes.
TEST_F(MergeWindow, AConflictTakesTheDialogsChoiceOrLeavesTheListAsItWas) {
    SKIP_WITHOUT_ACTIVATION();
    struct Case {
        const char* name;
        std::optional<std::vector<MergeChoice>> answer;
        QStringList stamps;
        QStringList tails;
        bool modified;  // Theirs throughout is the file as it is
    };
    const std::vector<Case> cases = {
        {"Use Mine", std::vector<MergeChoice>{MergeChoice::Mine}, {"400", "300", "250", "100"},
         {"|d", "|c", "|b", "|a"}, true},
        {"Use Theirs", std::vector<MergeChoice>{MergeChoice::Theirs}, {"400", "300", "150", "100"},
         {"|d", "|c", "|b", "|a"}, false},
        // Cancel: the list is mine, as it was before the save.
        {"Cancel", std::nullopt, {"300", "250", "100"}, {"|c", "|b", "|a"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The date the list showed for the stamp the dialog names as before.
        QString before;
        LoadAndChange("300|c\n200|b\n100|a\n", 200, 250, &before);
        merge->questions.clear();
        merge->datesShown.clear();
        ChangeOutside("400|d\n300|c\n150|b\n100|a\n");
        merge->overwriteOrMerge.push_back(TOverwriteAnswer::Merge);
        merge->conflictAnswers.push_back(c.answer);
        ClickSave();
        EXPECT_EQ(merge->questions,
                  (QStringList{"overwrite or merge changed news.txt", "conflicts in news.txt"}));
        ASSERT_EQ(merge->conflictsShown.size(), 1u);
        EXPECT_EQ(merge->conflictsShown[0].kind, MergeConflict::Kind::ChangedThere);
        EXPECT_EQ(merge->conflictsShown[0].change.article, "b");
        ASSERT_EQ(merge->datesShown.size(), 1);
        EXPECT_TRUE(merge->datesShown[0].startsWith(before + " / ")) << merge->datesShown[0].toStdString();
        EXPECT_EQ(Column(1), c.stamps);
        EXPECT_EQ(Column(2), c.tails);
        EXPECT_EQ(form->isWindowModified(), c.modified);
        EXPECT_FALSE(form->Files1->Busy());
        EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        // The next case starts from a clean list.
        merge->unsavedAnswers.push_back(TUnsavedAnswer::Discard);
    }
}

// A merge of a large file shows its reading as a load's, and Escape or Cancel
// stops it: the list is mine as it was, and a read that ends later changes nothing.
TEST_F(MergeWindow, EscapeOrCancelStopsAMergeAndKeepsTheList) {
    SKIP_WITHOUT_ACTIVATION();
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        QByteArray large;
        for (int i = 200000; i > 0; --i) large += QByteArray::number(i * 10) + "|article " + QByteArray::number(i) + '\n';
        Put(Path("news.txt"), large);
        Load(Path("news.txt"));
        const QString before = Count();
        dialogs->inputs.push_back(QString("1/1/2001 0:00:00"));
        ClickRow(1);
        DoubleClickRow(1);
        ASSERT_TRUE(form->isWindowModified());
        const QStringList shown = Column(1).mid(0, 5);
        ChangeOutside("5|other\n" + large);

        auto held = std::make_shared<HeldWork>();
        HeldWork::Hold(held);
        form->Files1->Merge();
        ASSERT_TRUE(form->Files1->Busy());
        for (int waited = 0; !form->btnCancelLoad->isVisible() && waited < 5000; waited += 20) QTest::qWait(20);
        ASSERT_TRUE(form->btnCancelLoad->isVisible());
        EXPECT_EQ(Count(), "Reading news.txt to merge your changes\u2026");
        if (escape)
            QTest::keyClick(form.get(), Qt::Key_Escape);
        else
            QTest::mouseClick(form->btnCancelLoad, Qt::LeftButton);
        EXPECT_FALSE(form->Files1->Busy());
        EXPECT_FALSE(form->btnCancelLoad->isVisible());
        EXPECT_EQ(Note(), "The merge was stopped; the list is as it was.");
        TBackground::SetStarter(nullptr);
        held->Release();
        QTest::qWait(500);  // the read, let go, ends and is dropped
        EXPECT_EQ(Column(1).mid(0, 5), shown);
        EXPECT_EQ(Count(), before);
        EXPECT_TRUE(form->isWindowModified());
        EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
        merge->unsavedAnswers.push_back(TUnsavedAnswer::Discard);
    }
}

}  // namespace
