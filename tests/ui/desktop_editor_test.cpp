// What people expect of any desktop editor, through the real window: the
// keyboard, the context menu, opening files from the command line and by
// dropping them, following the edited row, explained messages, a window that
// fits its contents and remembers its place.
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolTip>

#include "ui/command_line.h"
#include "window_fixture.h"

using namespace stampwright;

class DesktopEditor : public ActiveWindowTest {
protected:
    void LoadRows(int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i) text += QByteArray::number(100000 - 10 * i) + "|article " + QByteArray::number(i) + "\n";
        Put(Path("news.txt"), text);
        ClickLoad(Path("news.txt"));
        ASSERT_EQ(form->ListView1->Model().rowCount(), count);
    }
    void KeyOnList(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        form->ListView1->setFocus();
        QTest::keyClick(form->ListView1, key, modifiers);
    }
    int Current() const { return form->ListView1->currentIndex().row(); }
    bool RowVisible(int row) const {
        auto* view = form->ListView1;
        return view->viewport()->rect().contains(view->visualRect(view->Model().index(row, 0)));
    }
};

TEST_F(DesktopEditor, TheListMovesByRowsAndSkipsNone) {
    SKIP_WITHOUT_ACTIVATION();
    LoadRows(50);
    EXPECT_EQ(form->ListView1->SelectedRow(), 0);  // a load leaves the first row current and selected
    KeyOnList(Qt::Key_Down);
    EXPECT_EQ(form->ListView1->SelectedRow(), 1);
    KeyOnList(Qt::Key_End);
    EXPECT_EQ(form->ListView1->SelectedRow(), 49);
    EXPECT_TRUE(RowVisible(49));
    KeyOnList(Qt::Key_Home);
    EXPECT_EQ(form->ListView1->SelectedRow(), 0);
    KeyOnList(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(form->ListView1->SelectedRow(), 49);
    KeyOnList(Qt::Key_PageUp);
    EXPECT_LT(form->ListView1->SelectedRow(), 49);
    KeyOnList(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(form->ListView1->SelectedRow(), 0);
    KeyOnList(Qt::Key_PageDown);
    EXPECT_GT(form->ListView1->SelectedRow(), 0);

    // Tab leaves the list, Shift+Tab comes back to it from the buttons' side.
    KeyOnList(Qt::Key_Tab);
    EXPECT_FALSE(form->ListView1->hasFocus());
    form->btnSave->setFocus();
    QTest::keyClick(form->btnSave, Qt::Key_Tab);
    EXPECT_TRUE(form->ListView1->hasFocus());
    QTest::keyClick(form->ListView1, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->btnSave);
}

TEST_F(DesktopEditor, EnterAndF2EditTheSelectedRow) {
    LoadRows(3);
    ClickRow(2);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2}) {
        dialogs->inputs.push_back(std::nullopt);
        KeyOnList(key);
    }
    ASSERT_EQ(dialogs->prompts.size(), 3);
    for (const QString& p : dialogs->prompts) EXPECT_TRUE(p.startsWith("Change date|") && p.endsWith("|" + Cell(2, 0)));
}

TEST_F(DesktopEditor, TheContextMenuChangesSetsToNowAndCopies) {
    SKIP_WITHOUT_ACTIVATION();
    LoadRows(3);
    ClickRow(1);
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers{}},
                                         std::pair{Qt::Key_F10, Qt::KeyboardModifiers{Qt::ShiftModifier}}}) {
        KeyOnList(key, modifiers);
        ASSERT_TRUE(form->PopupMenu1->isVisible());
        QStringList texts;
        for (QAction* a : form->PopupMenu1->actions()) texts << a->text().remove('&');
        EXPECT_EQ(texts, (QStringList{"Change date\u2026", "Set to now", "Shift dates\u2026", "Copy", "", "Find\u2026"}));
        form->PopupMenu1->close();
    }

    // Copy: the row's line as a save writes it, without the line break.
    KeyOnList(Qt::Key_Menu);
    QTest::keyClick(form->PopupMenu1, Qt::Key_Up);  // Find..., the last entry
    QTest::keyClick(form->PopupMenu1, Qt::Key_Up);  // Copy, above the separator
    QTest::keyClick(form->PopupMenu1, Qt::Key_Return);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "99990|article 1");

    // Change date...: the same dialog as a double-click.
    dialogs->inputs.push_back(QString("1/1/1970 0:00:05"));
    KeyOnList(Qt::Key_Menu);
    QTest::keyClick(form->PopupMenu1, Qt::Key_Down);
    QTest::keyClick(form->PopupMenu1, Qt::Key_Return);
    EXPECT_EQ(Column(1), (QStringList{"100000", "99980", "5"}));
    EXPECT_EQ(form->ListView1->SelectedRow(), 2);  // the edited row, where it went

    // Set to now: the present moment, one step to undo.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    KeyOnList(Qt::Key_Menu);
    QTest::keyClick(form->PopupMenu1, Qt::Key_Down);
    QTest::keyClick(form->PopupMenu1, Qt::Key_Down);
    QTest::keyClick(form->PopupMenu1, Qt::Key_Return);
    const qint64 after = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(form->ListView1->SelectedRow(), 0);
    const qint64 now = Cell(0, 1).toLongLong();
    EXPECT_TRUE(now >= before && now <= after) << Cell(0, 1).toStdString();
    EXPECT_EQ(form->Session1->UndoText(), "Set to now");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Column(1), (QStringList{"100000", "99980", "5"}));

    // A right-click on a row selects it and opens the same menu.
    QTest::mouseClick(form->ListView1->viewport(), Qt::RightButton, {}, RowCentre(1));
    QContextMenuEvent click(QContextMenuEvent::Mouse, RowCentre(1), form->ListView1->viewport()->mapToGlobal(RowCentre(1)));
    QApplication::sendEvent(form->ListView1->viewport(), &click);
    EXPECT_TRUE(form->PopupMenu1->isVisible());
    form->PopupMenu1->close();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DesktopEditor, ShortcutsLoadSaveAndQuit) {
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("news.txt"), "1|a\n2|b\n");
    dialogs->files = {Path("news.txt")};
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    WaitForFiles();
    EXPECT_EQ(Column(1), (QStringList{"1", "2"}));
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    WaitForFiles();
    EXPECT_EQ(Get(Path("news.txt")), QByteArray("1|a\r\n2|b\r\n"));
    // Buttons answer Alt with their underlined letter.
    dialogs->files = {std::nullopt};
    QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);  // the button shows itself pressed first
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs->files.empty(); }));
    EXPECT_EQ(Column(1), (QStringList{"1", "2"}));
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(DesktopEditor, TheEditedRowIsFollowedThroughEditsUndoAndRedo) {
    SKIP_WITHOUT_ACTIVATION();
    LoadRows(2000);
    form->ListView1->ShowRow(1000);
    dialogs->inputs.push_back(QString("1/1/1970 0:00:01"));  // the oldest of all: to the very end
    KeyOnList(Qt::Key_Return);
    EXPECT_EQ(Current(), 1999);
    EXPECT_EQ(form->ListView1->SelectedRow(), 1999);
    EXPECT_TRUE(RowVisible(1999));
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Current(), 1000);
    EXPECT_TRUE(RowVisible(1000));
    EXPECT_EQ(Cell(1000, 1), "90000");
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Current(), 1999);
    EXPECT_TRUE(RowVisible(1999));
}

TEST_F(DesktopEditor, MessagesExplainUnderThePartsOwnWords) {
    // A file name with a placeholder in it is shown as it is.
    Put(Path("news %3.txt"), "x|first\n");
    ClickLoad(Path("news %3.txt"));
    EXPECT_EQ(form->IncompleteBar1->MessageLabel->text(),
              "This list is incomplete: line 1 of news %3.txt could not be read ('x' is not a valid integer value). "
              "Correct that line and load the file again.");

    // A stamp of megabytes is quoted by its beginning.
    Put(Path("news.txt"), "300|b\n" + QByteArray(1 << 20, '7') + "x|a\n");
    ClickLoad(Path("news.txt"));
    const QString bar = form->IncompleteBar1->MessageLabel->text();
    EXPECT_LT(bar.size(), 300);
    EXPECT_TRUE(bar.contains("(\'" + QString(80, u'7') + "\u2026\' is not a valid integer value)")) << bar.toStdString();
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(DesktopEditor, TheCommandLineOpensAFile) {
    const auto file = [](QStringList args) { return FileFromCommandLine(QStringList{"stampwright"} + args); };
    EXPECT_EQ(file({}), std::nullopt);
    EXPECT_EQ(file({"news.txt"}), std::optional<QString>("news.txt"));
    const auto asks = [](QStringList args) { return AsksForHelpOrVersion(QStringList{"stampwright"} + args); };
    EXPECT_TRUE(asks({"news.txt", "-v"}));
    EXPECT_TRUE(asks({"--help-all"}));
    EXPECT_FALSE(asks({"news.txt"}));
    EXPECT_FALSE(asks({"--", "-v"}));  // a file named -v

    // What main does with it: the file is loaded as if chosen in the dialog.
    Put(Path("news.txt"), "1|a\n");
    Load(Path("news.txt"));
    EXPECT_EQ(Column(1), QStringList{"1"});
    EXPECT_EQ(form->FNameLabel->text(), Path("news.txt"));
    dialogs->files = {std::nullopt};
    QTest::mouseClick(form->btnLoad, Qt::LeftButton);
    EXPECT_EQ(dialogs->proposals.last(), Path("news.txt"));

    Load(Path("missing.txt"));  // the same error box; the list and its file stay
    EXPECT_EQ(errors, QStringList{"Cannot open file \"" + Path("missing.txt") + "\". No such file or directory."});
    EXPECT_EQ(form->ListView1->Model().rowCount(), 1);
    EXPECT_EQ(form->FNameLabel->text(), Path("news.txt"));
}

TEST_F(DesktopEditor, HelpAndVersionPrintAndOpenNoWindow) {
    const struct {
        const char* option;
        const char* says;
    } cases[] = {{"--help", "[FILE]"}, {"--version", "Quorvel Stampwright 1."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QProcess program;
        // No display at all: a server or a packaging check asks this too.
        QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
        bare.remove(QStringLiteral("DISPLAY"));
        bare.remove(QStringLiteral("WAYLAND_DISPLAY"));
        bare.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(bare);
        program.start(QStringLiteral(STAMPWRIGHT_BINARY), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(program.waitForFinished(20000));  // a window would wait for ever
        EXPECT_EQ(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QString::fromLatin1(c.says))) << out.toStdString();
    }
}

TEST_F(DesktopEditor, OneDroppedFileIsLoadedAndAnythingElseRefused) {
    Put(Path("news.txt"), "1|a\n");
    Put(Path("other.txt"), "2|b\n");
    const auto drag = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = form->ListView1->mapTo(form.get(), form->ListView1->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(form.get(), &drop);
        return true;
    };
    EXPECT_FALSE(drag({QUrl::fromLocalFile(Path("news.txt")), QUrl::fromLocalFile(Path("other.txt"))}));
    EXPECT_FALSE(drag({QUrl("https://example.org/news.txt")}));
    // A folder is taken, without a look at the disk meanwhile, and refused by the read.
    EXPECT_TRUE(drag({QUrl::fromLocalFile(dir.path())}));
    QTRY_COMPARE(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("not a regular file")) << errors[0].toStdString();
    EXPECT_EQ(form->ListView1->Model().rowCount(), 0);
    errors.clear();
    EXPECT_TRUE(drag({QUrl::fromLocalFile(Path("news.txt"))}));
    QTRY_COMPARE(Column(1), QStringList{"1"});

    // Over unsaved edits the usual question comes first.
    ClickRow(0);
    dialogs->inputs.push_back(QString("1/1/1970 0:00:07"));
    DoubleClickRow(0);
    dialogs->unsavedAnswers = {TUnsavedAnswer::Cancel};
    EXPECT_TRUE(drag({QUrl::fromLocalFile(Path("other.txt"))}));
    QTRY_COMPARE(dialogs->questions, QStringList{"save changes to news.txt"});
    EXPECT_EQ(Column(1), QStringList{"7"});
}

TEST_F(DesktopEditor, TheWindowFitsItsContents) {
    const QString deep = Path(QString(60, u'd') + "/" + QString(60, u'e'));
    ASSERT_TRUE(QDir().mkpath(deep));
    QByteArray text;
    for (int i = 0; i < 1000; ++i) text += QByteArray::number(1000 - i) + "|a\n";
    Put(deep + "/news.txt", text);
    ClickLoad(deep + "/news.txt");
    EXPECT_EQ(Count(), "1,000 items in news.txt");
    QLabel* panel = form->StatusBar1->Panels(0);
    panel->setText("1,000,000 items in news.txt");
    QApplication::processEvents();
    EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()));
    EXPECT_EQ(form->StatusBar1->Panels(1)->text().left(10), "Freeware w");  // the credit line stays

    // The path is cut in the middle at the window's edge, whole in its tooltip.
    auto* label = form->FNameLabel;
    EXPECT_EQ(label->text(), deep + "/news.txt");
    EXPECT_EQ(label->toolTip(), deep + "/news.txt");
    EXPECT_LE(label->geometry().right(), form->Panel1->width());

    // A cell cut short shows its whole text as a tooltip; one that fits shows none.
    const QString longTail = "|" + QString(300, u'w');
    Put(Path("long.txt"), "2|short\n1" + longTail.toUtf8() + "\n");
    ClickLoad(Path("long.txt"));
    const auto tipAt = [&](int row) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = form->ListView1->visualRect(form->ListView1->Model().index(row, 2)).center();
        QHelpEvent help(QEvent::ToolTip, at, form->ListView1->viewport()->mapToGlobal(at));
        QApplication::sendEvent(form->ListView1->viewport(), &help);
        if (!QToolTip::isVisible()) return QString();
        QTextDocument shown;  // as the tooltip renders it
        shown.setHtml(QToolTip::text());
        return shown.toPlainText().remove(QChar(0x2028)).remove(u'\n');  // its lines joined
    };
    EXPECT_EQ(tipAt(1), longTail);  // in a few lines, each shown as it is  // in a few lines, each shown as it is
    EXPECT_EQ(tipAt(0), "");
    QToolTip::hideText();

    // The last column takes what a wider window gives.
    auto* header = form->ListView1->horizontalHeader();
    QApplication::processEvents();
    const int last = header->sectionSize(2), room = form->ListView1->viewport()->width();
    form->resize(form->width() + 200, form->height());
    QApplication::processEvents();
    EXPECT_EQ(form->ListView1->viewport()->width(), room + 200);
    EXPECT_EQ(header->sectionSize(2), last + 200);
    EXPECT_LE(label->geometry().right(), form->Panel1->width());
}

TEST_F(DesktopEditor, ThePlaceAndTheLastFolderAreRemembered) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("site"));
    Put(Path("site/news.txt"), "1|a\n");
    ClickLoad(Path("site/news.txt"));
    form->setGeometry(100, 120, 700, 480);
    ASSERT_TRUE(form->close());

    TForm1 next(dialogs);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.size(), QSize(700, 480));
    dialogs->files = {std::nullopt};
    QTest::mouseClick(next.btnLoad, Qt::LeftButton);
    EXPECT_EQ(dialogs->proposals.last(), QDir(Path("site")).filePath("news.txt"));
}

// Copy decodes each line as the list shows it: a Latin-1 line among UTF-8
// ones leaves them readable.
TEST_F(DesktopEditor, CopyDecodesEachLineOnItsOwn) {
    SKIP_WITHOUT_ACTIVATION();
    Put(Path("news.txt"), "3|\xC3\xBC" "ber\n2|caf\xE9\n1|na\xC3\xAFve\n");
    ClickLoad(Path("news.txt"));
    form->ListView1->selectAll();
    form->actCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("3|\xC3\xBC" "ber\n2|caf\xC3\xA9\n1|na\xC3\xAFve"));
}
