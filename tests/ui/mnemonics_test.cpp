// The menus in every language: no two entries of one menu share a letter, no
// letter is underlined inside a joined word, and Undo and Redo name their step
// in one translated sentence.
#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>

#include <map>

#include "mnemonic_letter.h"
#include "ui/translations.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

QString Translated(const char* text) { return QCoreApplication::translate("stampwright::TForm1", text); }

// Checks that each text has a letter, none shared and none inside a joined
// word; returns how many texts it checked.
int CheckLetters(const QString& where, const QStringList& texts) {
    std::map<int, QString> taken;  // Alt+letter, as Qt matches it, and the text that has it
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            ADD_FAILURE() << where.toStdString() << ": \"" << text.toStdString() << "\" has no letter";
            continue;
        }
        const auto [at, added] = taken.emplace(key[0].toCombined(), text);
        if (!added)
            ADD_FAILURE() << where.toStdString() << ": \"" << text.toStdString() << "\" and \""
                          << at->second.toStdString() << "\" share a letter";
        // In a joined script the underline would cut through the word's joins.
        const QChar letter = MnemonicLetter(text);
        if (letter.joiningType() != QChar::Joining_None && letter.joiningType() != QChar::Joining_Transparent)
            ADD_FAILURE() << where.toStdString() << ": \"" << text.toStdString()
                          << "\" underlines a letter joined to its neighbours";
    }
    return static_cast<int>(texts.size());
}

// Checks one menu (or the bar) and those it opens.
int CheckMenu(const QString& where, const QList<QAction*>& actions) {
    QStringList texts;
    int checked = 0;
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        texts << a->text();
        if (a->menu()) checked += CheckMenu(where + u'/' + QString(a->text()).remove(u'&'), a->menu()->actions());
    }
    return checked + CheckLetters(where, texts);
}

// The letters Alt reaches in the window as it shows: the menu bar's, and those
// of the buttons and labelled fields on the current tab and its open bars.
int CheckWindow(const QString& where, TForm1& w) {
    QStringList texts;
    for (QAction* a : w.menuBar()->actions()) texts << a->text();
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&w)) continue;
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !MnemonicLetter(button->text()).isNull())
            texts << button->text();
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && label->buddy() && !MnemonicLetter(label->text()).isNull())
            texts << label->text();
    }
    return CheckLetters(where, texts);
}

int CheckEveryMenu(TForm1& w) {
    emit w.RecentMenu->aboutToShow();  // fills it
    return CheckMenu(QStringLiteral("menu bar"), w.menuBar()->actions()) +
           CheckMenu(QStringLiteral("article menu"), w.PopupMenu1->actions());
}

}  // namespace

class MenuTexts : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        InstallTranslations(QLocale::c());
        QCoreApplication::processEvents();
    }
    // English, then each shipped language: a window made in it, with a file loaded.
    template <typename Check>
    void InEveryLanguage(Check check, const QByteArray& file = "1067508039|b\n1067500000|a\n") {
        Put(Path("news.txt"), file);
        QStringList recent;
        for (int i = 1; i <= 8; ++i) recent << Path(QStringLiteral("news%1.txt").arg(i));
        QSettings().setValue(QStringLiteral("recent/files"), recent);
        const QStringList languages = QStringList{QStringLiteral("en")} + ShippedLanguages();
        ASSERT_EQ(languages.size(), 10);
        for (const QString& language : languages) {
            SCOPED_TRACE(language.toStdString());
            InstallTranslations(language == QLatin1String("en") ? QLocale::c() : QLocale(language));
            QCoreApplication::processEvents();  // the language change reaches the application
            TForm1 w(dialogs);
            dialogs->files.push_back(Path("news.txt"));
            QTest::mouseClick(w.btnLoad, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w.Session1->Loading(); }, 60000));
            ASSERT_GE(w.ListView1->Model().rowCount(), 1);
            check(language, w);
        }
    }
};

TEST_F(MenuTexts, NoTwoEntriesOfAMenuShareALetterInAnyLanguage) {
    InEveryLanguage([](const QString&, TForm1& w) {
        // At least the menu bar, File, Open Recent (eight files and Clear Menu), Edit, Help and the article menu.
        EXPECT_GE(CheckEveryMenu(w), 3 + 6 + 9 + 9 + 1 + 5);
        // Undo and Redo with a step's name in their texts.
        w.actSetNow->trigger();
        ASSERT_TRUE(w.Session1->CanUndo());
        CheckEveryMenu(w);
        w.actUndo->trigger();
        ASSERT_TRUE(w.Session1->CanRedo());
        CheckEveryMenu(w);
    });
}

TEST_F(MenuTexts, UndoAndRedoNameTheirStepInOneTranslatedSentence) {
    InEveryLanguage([](const QString& language, TForm1& w) {
        const QString undo = Translated("&Undo"), redo = Translated("&Redo");
        const QString undoStep = Translated("&Undo %1"), redoStep = Translated("&Redo %1");
        const QString step = Translated("Set to now");
        if (language != QLatin1String("en")) {
            EXPECT_NE(undoStep, QLatin1String("&Undo %1"));
            EXPECT_NE(redoStep, QLatin1String("&Redo %1"));
            EXPECT_NE(step, QLatin1String("Set to now"));
        }
        EXPECT_EQ(w.actUndo->text(), undo);
        w.actSetNow->trigger();
        EXPECT_EQ(w.actUndo->text(), undoStep.arg(step));
        EXPECT_EQ(w.actRedo->text(), redo);
        w.actUndo->trigger();
        EXPECT_EQ(w.actUndo->text(), undo);
        EXPECT_EQ(w.actRedo->text(), redoStep.arg(step));
        // Naming the step keeps the command's letter.
        EXPECT_EQ(QKeySequence::mnemonic(w.actRedo->text()), QKeySequence::mnemonic(redo));
        w.actRedo->trigger();
        EXPECT_EQ(QKeySequence::mnemonic(w.actUndo->text()), QKeySequence::mnemonic(undo));
    });
}

TEST_F(MenuTexts, NoTwoControlsOfAWindowShareALetterInAnyLanguage) {
    // A line that cannot be read shows the bar above the list; Find opens its own.
    InEveryLanguage(
        [](const QString&, TForm1& w) {
            ASSERT_TRUE(w.IncompleteBar1->isVisibleTo(&w));
            w.actFind->trigger();
            ASSERT_TRUE(w.FindBar1->isVisibleTo(&w));
            // At least the menu bar's three; Load and Save; the bar's two buttons; Find, Previous and Next.
            EXPECT_GE(CheckWindow(QStringLiteral("main tab"), w), 3 + 2 + 2 + 3);
            w.PageControl1->setCurrentWidget(w.TabSheet2);
            EXPECT_GE(CheckWindow(QStringLiteral("converter tab"), w), 3 + 2);
        },
        "1067508039|b\nnot a stamp|a\n");
}
