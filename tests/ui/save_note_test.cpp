// The note after a save that could not keep a backup, in every shipped
// language: a bar of its own that shows the whole reason beside the article
// count, and goes once the list changes. On a desktop-sized screen, as the
// layout tests are.
#include <QApplication>
#include <QRegion>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>

#include "ui/translations.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

QString Unbroken(QString text) { return text.remove(QChar(0x200B)); }

// A word-wrapping label shows its whole text: no piece wider than it, no line below it.
void ExpectWhole(const QLabel* label) {
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(label->visibleRegion().isEmpty());
    EXPECT_LE(label->minimumSizeHint().width(), label->width());
    EXPECT_LE(label->heightForWidth(label->contentsRect().width()), label->contentsRect().height());
}

}  // namespace

class SaveNote : public WindowTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override {
        InstallTranslations(QLocale(GetParam()));
        QCoreApplication::processEvents();
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        InstallTranslations(QLocale::c());
        QCoreApplication::processEvents();
    }
    void SetNow(int row) {
        ClickRow(row);
        form->actSetNow->trigger();
    }
    void Settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    // The count panel shows, whole, beside the note.
    void ExpectCountShown(const QString& count) {
        const QLabel* panel = form->StatusBar1->Panels(0);
        EXPECT_EQ(panel->text(), count);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(panel->visibleRegion().isEmpty());
        EXPECT_GE(panel->contentsRect().width(), panel->fontMetrics().horizontalAdvance(panel->text()));
        EXPECT_EQ(form->StatusBar1->currentMessage(), QString());
        EXPECT_FALSE(form->SaveNote1->geometry().intersects(form->ListView1->geometry()));
    }
};

// A backup spot taken by a folder, and a name too long for ".bak" whose
// reason comes from the system: each reason shows whole, the count stays.
TEST_P(SaveNote, TheWholeReasonShowsBesideTheCountUntilTheNextEdit) {
    const QString sentence = QCoreApplication::translate("stampwright::TForm1", "Saved; no backup: %1");
    const QString folder = QCoreApplication::translate("stampwright::TForm1", "%1 is a folder.");
    ASSERT_TRUE(QDir().mkdir(Path("news.txt.bak")));
    Put(Path("news.txt"), "3|c\n2|b\n1|a\n");
    ClickLoad(Path("news.txt"));
    const QString count = Count();
    SetNow(2);
    dialogs->withoutBackupAnswers = {true};
    ClickSave();
    Settle();
    ASSERT_FALSE(form->isWindowModified());
    const QString note = sentence.arg(folder.arg(QStringLiteral("news.txt.bak")));
    EXPECT_EQ(form->SaveNote1->Text(), note);
    EXPECT_EQ(Unbroken(form->SaveNote1->MessageLabel->text()), note);
    ExpectWhole(form->SaveNote1->MessageLabel);
    ExpectCountShown(count);

    SetNow(1);
    Settle();
    EXPECT_FALSE(form->SaveNote1->isVisible());
    EXPECT_EQ(form->SaveNote1->Text(), QString());

    // 252 bytes of name: ".bak" makes it too long. The name gives way; the reason does not.
    const QString name(252, u'n');
    Put(Path(name), "2|b\n1|a\n");
    ClickSave();  // agreed to already: saved without a question, so that the load asks none
    ClickLoad(Path(name));
    const QString longCount = Count();
    SetNow(1);
    dialogs->withoutBackupAnswers = {true};
    ClickSave();
    Settle();
    const QString reason = QString::fromLocal8Bit(std::strerror(ENAMETOOLONG));
    const QString backup = name + QStringLiteral(".bak");
    const QString whole =
        sentence.arg(QCoreApplication::translate("stampwright::TForm1", "%1 could not be made (%2).").arg(backup, reason));
    EXPECT_EQ(form->SaveNote1->Text(), whole);
    // Shown, the name gives way in its middle; what the sentence says around it stays as it is.
    const QString shown = Unbroken(form->SaveNote1->MessageLabel->text());
    const QString before = whole.left(whole.indexOf(backup)), after = whole.mid(whole.indexOf(backup) + backup.size());
    EXPECT_TRUE(shown.startsWith(before) && shown.endsWith(after)) << shown.toStdString();
    EXPECT_LT(shown.size(), whole.size());
    ExpectWhole(form->SaveNote1->MessageLabel);
    ExpectCountShown(longCount);
    EXPECT_TRUE(form->screen()->availableGeometry().contains(form->frameGeometry())) << form->width();
    EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SaveNote,
                         ::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "ru", "ja", "zh_CN", "ar"),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// The note speaks of the list as saved: whatever changes the list ends it.
TEST_F(WindowTest, TheSaveNoteGoesWithAnEditAnUndoOrALoad) {
    ASSERT_TRUE(QDir().mkdir(Path("news.txt.bak")));
    Put(Path("news.txt"), "3|c\n2|b\n1|a\n");
    ClickLoad(Path("news.txt"));
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"an edit", [&] { ClickRow(2); form->actSetNow->trigger(); }},
        {"an undo", [&] { form->actUndo->trigger(); }},
        {"a load", [&] { ClickLoad(Path("news.txt")); }},
        {"a reload", [&] { form->actReload->trigger(); WaitForFiles(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ClickRow(1);
        form->actSetNow->trigger();
        dialogs->withoutBackupAnswers = {true};  // asked once a file is loaded
        ClickSave();
        dialogs->withoutBackupAnswers.clear();
        ASSERT_TRUE(form->SaveNote1->isVisible());
        ASSERT_FALSE(form->isWindowModified());
        change();
        EXPECT_FALSE(form->SaveNote1->isVisible());
    }
    EXPECT_TRUE(errors.isEmpty());
}
