// The user's work through the real window: the modified marker, undo, the
// questions before edits would be lost or another program's changes
// overwritten, Save As and what the status bar says about the backup.
#include <sys/stat.h>

#include <QStatusBar>

#include "window_fixture.h"

using namespace stampwright;

// Edits, saves, undoes and closes in the window with scripted dialogs, and checks that no unsaved
// edit or foreign change is lost without a question. A test queues answers in dialogs, acts by key
// or mouse, then compares the rows, the modified flag, the bytes on disk and the questions that
// were recorded. Answers must be queued before the action that asks for them. LoadAndEdit gives
// the usual start, one unsaved edit. The tests with a table of cases call SetUp and TearDown
// themselves, so each case gets its own window while the folder stays and is cleared by hand.
class KeepWork : public ActiveWindowTest {
protected:
    // Loads news.txt (2|b, 1|a) and moves row 1 to the top with a new date.
    void LoadAndEdit() {
        Put(Path("news.txt"), "2|b\n1|a\n");
        ClickLoad(Path("news.txt"));
        Edit(1, "1/1/1970 0:00:03");
        // 0:00:03 on the first day of 1970 is stamp 3, which is newer than 2, so the row of a
        // moves above b.
        ASSERT_EQ(Column(1), (QStringList{"3", "2"}));
    }
    void Edit(int row, const QString& text) {
        // Queued first, because the double-click asks for the date and takes this text.
        dialogs->inputs.push_back(text);
        ClickRow(row);
        DoubleClickRow(row);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(form.get(), static_cast<Qt::Key>(key), modifiers);
    }
    QString Title() const { return form->windowTitle(); }
};

TEST_F(KeepWork, TheTitleNamesTheFileAndMarksUnsavedEdits) {
    SKIP_WITHOUT_ACTIVATION();
    EXPECT_EQ(Title(), "Quorvel Stampwright");
    Put(Path("news.txt"), "2|b\n1|a\n");
    ClickLoad(Path("news.txt"));
    // windowTitle() gives back Qt's [*] placeholder as it was set, edited or not; whether a star
    // is drawn depends on isWindowModified(), which is checked separately.
    EXPECT_EQ(Title(), "news.txt[*] \u2014 Quorvel Stampwright");
    EXPECT_FALSE(form->isWindowModified());

    Edit(1, "1/1/1970 0:00:03");
    EXPECT_TRUE(form->isWindowModified());
    ClickSave();
    EXPECT_FALSE(form->isWindowModified());
    Key(Qt::Key_Z, Qt::ControlModifier);  // back before the save: differs from the file
    EXPECT_TRUE(form->isWindowModified());
    // Redo arrives at the saved state again, so the marker has to go: it compares with the last
    // save and does not just note that something was done.
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(form->isWindowModified());
    Key(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z is a second key for redo.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_TRUE(dialogs->questions.isEmpty());
}

TEST_F(KeepWork, UndoAndRedoGiveBackTheExactBytes) {
    SKIP_WITHOUT_ACTIVATION();
    // Stamp texts that an edit rewrites in plain decimal, in a file that is not newest first.
    const QByteArray file = "$10|x\n  +0|y\n0x20|z\n";
    Put(Path("news.txt"), file);
    ClickLoad(Path("news.txt"));
    // This edit makes y 40 and puts the whole list in order: 40, 0x20, $10. Row 2 of the next edit
    // is therefore x, which becomes 60 and goes to the top.
    Edit(1, "1/1/1970 0:00:40");
    Edit(2, "1/1/1970 0:01:00");
    EXPECT_EQ(Column(1), (QStringList{"60", "40", "0x20"}));
    ASSERT_EQ(form->Session1->HistoryCount(), 2u);

    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    // Undo brings back the stamp texts as they were spelled, spaces and signs included, and also
    // the order that was not newest first.
    EXPECT_EQ(Column(1), (QStringList{"$10", "  +0", "0x20"}));
    EXPECT_FALSE(form->isWindowModified());
    dialogs->overwriteAnswers = {};  // nothing changed on disk: no question
    ClickSave();
    // A save ends lines with CRLF even where the file had LF, but leaves the spelling of untouched
    // stamps alone. The backup below keeps the old file byte for byte.
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("$10|x\r\n  +0|y\r\n0x20|z\r\n"));
    EXPECT_EQ(Get(Path("news.txt.bak")), file);

    Key(Qt::Key_Y, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    ClickSave();
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("60|x\r\n40|y\r\n0x20|z\r\n"));
    EXPECT_EQ(Column(0).first(), "1/1/1970 0:01:00");  // the date text as typed
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(KeepWork, ClosingQuittingAndLoadingOverUnsavedEditsAsk) {
    SKIP_WITHOUT_ACTIVATION();
    enum class Via { Close, Quit, Load };
    struct Case {
        const char* name;
        Via via;
        TUnsavedAnswer answer;
        bool saveFails;
        bool goesOn;           // the window closes, or the load goes on
        // LF line ends mean the file was left alone, CRLF that the window saved it. Not compared
        // where the save fails.
        QByteArray fileAfter;  // news.txt afterwards
    } const cases[] = {
        {"close, save", Via::Close, TUnsavedAnswer::Save, false, true, "3|a\r\n2|b\r\n"},
        {"close, discard", Via::Close, TUnsavedAnswer::Discard, false, true, "2|b\n1|a\n"},
        {"close, cancel", Via::Close, TUnsavedAnswer::Cancel, false, false, "2|b\n1|a\n"},
        {"close, save fails", Via::Close, TUnsavedAnswer::Save, true, false, "<missing>"},
        {"quit, save", Via::Quit, TUnsavedAnswer::Save, false, true, "3|a\r\n2|b\r\n"},
        {"quit, discard", Via::Quit, TUnsavedAnswer::Discard, false, true, "2|b\n1|a\n"},
        {"quit, cancel", Via::Quit, TUnsavedAnswer::Cancel, false, false, "2|b\n1|a\n"},
        {"load, save", Via::Load, TUnsavedAnswer::Save, false, true, "3|a\r\n2|b\r\n"},
        {"load, discard", Via::Load, TUnsavedAnswer::Discard, false, true, "2|b\n1|a\n"},
        {"load, cancel", Via::Load, TUnsavedAnswer::Cancel, false, false, "2|b\n1|a\n"},
        {"load, save fails", Via::Load, TUnsavedAnswer::Save, true, false, "<missing>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The test runner calls SetUp only once for the whole test, so each case makes its own
        // window and dialogs here.
        SetUp();
        LoadAndEdit();
        dialogs->unsavedAnswers = {c.answer};
        if (c.saveFails) {  // a folder took the file's place: asked, overwritten, refused
            ASSERT_TRUE(QFile::remove(Path("news.txt")));
            ASSERT_TRUE(QDir().mkdir(Path("news.txt")));
            // The folder is not the file that was loaded, so the save asks about overwriting
            // first; the yes lets it go on to the failure this case is about.
            dialogs->overwriteAnswers = {true};
        }
        if (c.via == Via::Load) {
            Put(Path("other.txt"), "5|e\n");
            dialogs->files = {Path("other.txt")};
            QTest::mouseClick(form->btnLoad, Qt::LeftButton);
            WaitForFiles();
            // The queued name is used up only if the file dialog was shown. A name left over
            // proves that the unsaved edits were asked about first and that the answer stopped the
            // load.
            EXPECT_EQ(dialogs->files.empty(), c.goesOn) << "the file dialog";
            EXPECT_EQ(Column(1), c.goesOn ? QStringList{"5"} : QStringList({"3", "2"}));
        } else {
            if (c.via == Via::Close)
                form->close();
            else
                Key(Qt::Key_Q, Qt::ControlModifier);
            WaitForFiles();  // closed once saved
            EXPECT_EQ(form->isVisible(), !c.goesOn);
        }
        // Only the first question is compared, since a failing save asks about overwriting after
        // it.
        EXPECT_EQ(dialogs->questions.first(), "save changes to news.txt");
        // The flag is not checked after a discard by Close or Quit, where the window is gone from
        // the screen and no new list was loaded.
        if (!c.goesOn) {
            EXPECT_TRUE(form->isWindowModified());  // the edits are still there, and still unsaved
        } else if (c.answer == TUnsavedAnswer::Save || c.via == Via::Load) {
            EXPECT_FALSE(form->isWindowModified());
        }
        // A failed save must stop the close or the load, and leave the edits in the window as
        // their only copy.
        if (c.saveFails) {
            EXPECT_EQ(errors, QStringList{"Cannot create file \"" + Path("news.txt") + "\". Is a directory."});
            EXPECT_TRUE(form->isWindowModified());
            EXPECT_EQ(Column(1), (QStringList{"3", "2"}));
            EXPECT_TRUE(QFileInfo(Path("news.txt")).isDir());
        } else {
            EXPECT_EQ(Get(Path("news.txt")), c.fileAfter);
            EXPECT_TRUE(errors.isEmpty());
        }
        TearDown();
        // The errors and the folder outlive a case. news.txt is a folder after a failing save and
        // a file otherwise, so both ways of removing it are used.
        errors.clear();
        QDir(Path("news.txt")).removeRecursively();
        QFile::remove(Path("news.txt"));
        QFile::remove(Path("news.txt.bak"));
    }
}

TEST_F(KeepWork, NothingIsAskedWithoutUnsavedEdits) {
    Put(Path("news.txt"), "2|b\n1|a\n");
    ClickLoad(Path("news.txt"));
    Edit(0, Cell(0, 0));  // OK on the shown text of a list in order: nothing changes
    EXPECT_FALSE(form->isWindowModified());
    // close() returns false if the window refuses, so this also shows that nothing held it up.
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(dialogs->questions.isEmpty());
}

TEST_F(KeepWork, ACancelledOpenChangesNothing) {
    Put(Path("news.txt"), "2|b\n1|a\n");
    ClickLoad(Path("news.txt"));
    dialogs->inputs.push_back(QString("1/1/1970 0:00:05"));
    DoubleClickRow(1);
    ASSERT_TRUE(form->Session1->CanUndo());
    const QStringList rows = Column(1);
    const QString title = form->windowTitle(), count = Count();
    // The status bar is not touched while the dialog is open either.
    form->StatusBar1->Panels(0)->setText("marker");
    // Discard is answered before the file dialog is cancelled. The answer alone must not drop the
    // edits; they may go only when another file is really loaded.
    dialogs->unsavedAnswers = {stampwright::TUnsavedAnswer::Discard};
    dialogs->files = {std::nullopt};
    QTest::mouseClick(form->btnLoad, Qt::LeftButton);
    EXPECT_TRUE(dialogs->files.empty());
    EXPECT_EQ(Column(1), rows);
    EXPECT_EQ(form->FNameLabel->text(), Path("news.txt"));
    EXPECT_EQ(form->windowTitle(), title);
    EXPECT_TRUE(form->isWindowModified());
    EXPECT_EQ(Count(), "marker");
    ASSERT_TRUE(form->Session1->CanUndo());
    // The undo history has to survive too, not only the rows.
    form->Session1->Step(true);
    EXPECT_EQ(Column(1), (QStringList{"2", "1"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(KeepWork, AFileChangedElsewhereIsNotOverwrittenSilently) {
    struct Case {
        const char* name;
        std::function<void()> otherProgram;
        QString question;
        QByteArray theirs;  // what the other program left
    } const cases[] = {
        {"appended in place", [&] {
             QFile f(Path("news.txt"));
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("0|z\n");
         }, "overwrite changed news.txt", "2|b\n1|a\n0|z\n"},
        {"replaced by rename", [&] {
             Put(Path("theirs.txt"), "9|q\n");
             // QFile::rename does not replace an existing file, so the second attempt removes
             // news.txt first. Either way a different file then stands under the old name.
             ASSERT_TRUE(QFile::rename(Path("theirs.txt"), Path("news.txt")) || (QFile::remove(Path("news.txt")) &&
                                                                                 QFile::rename(Path("theirs.txt"), Path("news.txt"))));
         }, "overwrite changed news.txt", "9|q\n"},
        {"removed", [&] { QFile::remove(Path("news.txt")); }, "overwrite removed news.txt", "<missing>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        LoadAndEdit();
        c.otherProgram();
        // Hidden files are listed as well, so that a temporary file or a backup left by the
        // refused save would show up below.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);

        dialogs->overwriteAnswers = {false};
        ClickSave();
        EXPECT_EQ(dialogs->questions, QStringList{c.question});
        EXPECT_EQ(Get(Path("news.txt")), c.theirs);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
        EXPECT_TRUE(form->isWindowModified());

        dialogs->overwriteAnswers = {true};
        ClickSave();
        // The agreed save writes this window's rows alone; what the other program wrote, such as
        // 0|z, is not merged in.
        EXPECT_EQ(Get(Path("news.txt")), QByteArray("3|a\r\n2|b\r\n"));
        EXPECT_FALSE(form->isWindowModified());
        ClickSave();  // our own save is no change elsewhere
        EXPECT_EQ(dialogs->questions.size(), 2);
        EXPECT_TRUE(errors.isEmpty());
        TearDown();
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(Path(name));
    }
}

TEST_F(KeepWork, SaveAsWritesAnotherFileWhichBecomesTheLoadedOne) {
    SKIP_WITHOUT_ACTIVATION();
    LoadAndEdit();
    // The target exists already, so the save has something to back up: its old text must turn up
    // in copy.txt.bak, not that of news.txt.
    Put(Path("copy.txt"), "old copy\n");
    dialogs->saveFiles = {Path("copy.txt")};
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    WaitForFiles();
    EXPECT_EQ(dialogs->proposals.last(), Path("news.txt"));
    EXPECT_EQ(Get(Path("copy.txt")), QByteArray("3|a\r\n2|b\r\n"));
    EXPECT_EQ(Get(Path("copy.txt.bak")), QByteArray("old copy\n"));
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("2|b\n1|a\n"));
    EXPECT_EQ(Title(), "copy.txt[*] \u2014 Quorvel Stampwright");
    EXPECT_EQ(form->FNameLabel->text(), Path("copy.txt"));
    EXPECT_FALSE(form->isWindowModified());

    // Row 1 is now 2|b; as 4 it moves above 3|a.
    Edit(1, "1/1/1970 0:00:04");
    ClickSave();  // Save now writes the new name
    EXPECT_EQ(Get(Path("copy.txt")), QByteArray("4|b\r\n3|a\r\n"));
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("2|b\n1|a\n"));

    dialogs->saveFiles = {std::nullopt};  // cancelled: nothing happens
    Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    WaitForFiles();
    EXPECT_TRUE(dialogs->questions.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// A save that would give up the previous version asks first: Cancel touches
// no file, and once the user agreed, later saves of that file only say so.
TEST_F(KeepWork, ASaveWithoutBackupIsAskedFirstAndOnlyOnce) {
    // A folder under the backup's name makes the backup impossible while news.txt itself can still
    // be written.
    ASSERT_TRUE(QDir().mkdir(Path("news.txt.bak")));
    LoadAndEdit();
    const QString question = "without backup news.txt (news.txt.bak: news.txt.bak is a folder.)";
    dialogs->withoutBackupAnswers = {false};
    ClickSave();
    EXPECT_EQ(dialogs->questions, QStringList{question});
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("2|b\n1|a\n"));
    // The refused save leaves nothing else in the folder, such as a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"news.txt", "news.txt.bak"}));
    EXPECT_TRUE(form->isWindowModified());

    dialogs->withoutBackupAnswers = {true};
    ClickSave();
    // The same question comes a second time, because only a yes is remembered, not a no.
    EXPECT_EQ(dialogs->questions, QStringList(2, question));
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("3|a\r\n2|b\r\n"));
    EXPECT_TRUE(QFileInfo(Path("news.txt.bak")).isDir());
    EXPECT_FALSE(form->isWindowModified());
    EXPECT_EQ(form->SaveNote1->Text(), "Saved; no backup: news.txt.bak is a folder.");

    // No answer is queued for this save, since none may be asked for.
    Edit(1, "1/1/1970 0:00:04");
    ClickSave();  // agreed already for this file
    EXPECT_EQ(dialogs->questions.size(), 2);
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("4|b\r\n3|a\r\n"));

    ClickLoad(Path("news.txt"));  // loaded anew: asked anew
    Edit(1, "1/1/1970 0:00:05");
    dialogs->withoutBackupAnswers = {false};
    ClickSave();
    EXPECT_EQ(dialogs->questions, QStringList(3, question));
    // The refusal leaves the file as the save before it wrote it, and the edit to 5 stays unsaved
    // for the save below.
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("4|b\r\n3|a\r\n"));

    ASSERT_TRUE(QDir().rmdir(Path("news.txt.bak")));
    ClickSave();  // a backup can be made: nothing to ask or warn of
    EXPECT_EQ(dialogs->questions.size(), 3);
    // With a backup made, the save is reported in the status bar, and the note about the missing
    // one is emptied and hidden.
    EXPECT_EQ(form->StatusBar1->currentMessage(), "Saved news.txt.");
    EXPECT_EQ(form->SaveNote1->Text(), "");
    EXPECT_FALSE(form->SaveNote1->isVisible());
    // The backup holds the version before this save, without the edit to 5.
    EXPECT_EQ(Get(Path("news.txt.bak")), QByteArray("4|b\r\n3|a\r\n"));
    EXPECT_TRUE(errors.isEmpty());
}

// A file name of 252 bytes leaves no room for ".bak": the question gives the
// system's reason, and the note after the save still shows it.
TEST_F(KeepWork, ABackupNameTooLongIsAskedAboutWithTheSystemsReason) {
    // With the four bytes of ".bak" the name comes to 256, one more than the 255 bytes that common
    // Linux file systems allow; the name itself still fits.
    const QString name(252, u'n');
    Put(Path(name), "2|b\n1|a\n");
    ClickLoad(Path(name));
    Edit(1, "1/1/1970 0:00:03");
    dialogs->withoutBackupAnswers = {true};
    ClickSave();
    ASSERT_EQ(dialogs->questions.size(), 1);
    EXPECT_TRUE(dialogs->questions[0].endsWith(" could not be made (File name too long).)")) << dialogs->questions[0].toStdString();
    EXPECT_EQ(Get(Path(name)), QByteArray("3|a\r\n2|b\r\n"));
    const QString note = form->SaveNote1->Text();
    EXPECT_EQ(note, "Saved; no backup: " + name + ".bak could not be made (File name too long).");
    // Shown, the name gives way in its middle to the bar's width; the reason stays whole.
    const QString shown = form->SaveNote1->MessageLabel->text().remove(QChar(0x200B));
    // Zero-width spaces are taken out of the label's text first, as they would break up the words
    // compared here.
    EXPECT_TRUE(shown.startsWith("Saved; no backup: nnn") && shown.endsWith(" could not be made (File name too long)."));
    EXPECT_LT(shown.size(), note.size()) << shown.toStdString();
    EXPECT_TRUE(errors.isEmpty());
}
