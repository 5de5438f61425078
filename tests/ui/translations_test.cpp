// The window in each shipped language: every text a user sees is translated,
// and a right-to-left language lays the window out right to left.
#include <QAbstractButton>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/shift_dialog.h"
#include "ui/translations.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

// Every text the window shows, with where it was found, in a fixed order.
std::vector<std::pair<QString, QString>> VisibleTexts(TForm1& form) {
    std::vector<std::pair<QString, QString>> texts;
    const auto add = [&](const QString& where, QString text) {
        text.remove(u'&');
        // Symbols (the find bar's "×") are no words to translate.
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); })) texts.emplace_back(where, text);
    };
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const QString kind = QString::fromLatin1(w->metaObject()->className());
        if (auto* label = qobject_cast<QLabel*>(w)) add(kind, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) add(kind, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w)) add(kind, group->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) add(QStringLiteral("tab"), tabs->tabText(i));
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) add(kind, memo->toPlainText());
    }
    add(QStringLiteral("Edit3"), form.Edit3->text());
    for (QAction* menu : form.menuBar()->actions()) {
        add(QStringLiteral("menu"), menu->text());
        for (QAction* a : menu->menu()->actions()) add(QStringLiteral("menu item"), a->text());
    }
    for (QAction* a : form.PopupMenu1->actions()) add(QStringLiteral("context menu item"), a->text());
    auto& model = form.ListView1->Model();
    for (int c = 0; c < model.columnCount(); ++c)
        add(QStringLiteral("column"), model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return texts;
}

// Words a language writes as English does.
QStringList SameInLanguage(const QString& language) {
    if (language == QLatin1String("it")) return {QStringLiteral("File")};
    return {};
}

}  // namespace

class Translations : public WindowTest {
protected:
    void TearDown() override {
        WindowTest::TearDown();
        InstallTranslations(QLocale::c());
        QCoreApplication::processEvents();
    }
    std::unique_ptr<TForm1> NewWindow() {
        auto w = std::make_unique<TForm1>(dialogs);
        w->Session1->Clear();
        return w;
    }
};

TEST_F(Translations, EveryVisibleTextIsTranslatedInEachLanguage) {
    const QStringList languages = ShippedLanguages();
    EXPECT_EQ(languages.size(), 9) << languages.join(' ').toStdString();
    form->Session1->Clear();  // shows the count
    const auto english = VisibleTexts(*form);
    ASSERT_GT(english.size(), 40u);
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        ASSERT_TRUE(InstallTranslations(QLocale(language)));
        QCoreApplication::processEvents();  // the language change reaches the application
        const std::unique_ptr<TForm1> translated = NewWindow();
        const auto texts = VisibleTexts(*translated);
        ASSERT_EQ(texts.size(), english.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QString& text = texts[i].second;
            if (text != english[i].second || SameInLanguage(language).contains(text)) continue;
            // The program's name, a time zone's name and what the user typed or the clock gave are not translated.
            if (text == QLatin1String("Quorvel Stampwright") || text == QLatin1String("UTC") ||
                text == translated->Edit1->text() ||
                text == translated->Edit2->text())
                continue;
            ADD_FAILURE() << texts[i].first.toStdString() << " still reads \"" << text.toStdString() << '"';
        }
        const bool rightToLeft = language == QLatin1String("ar");
        EXPECT_EQ(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(translated->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
    // English, C and a language without a translation show the English texts.
    for (const char* name : {"en_US", "C", "sw_KE"}) {
        EXPECT_FALSE(InstallTranslations(QLocale(QString::fromLatin1(name))));
        QCoreApplication::processEvents();
        const std::unique_ptr<TForm1> plain = NewWindow();
        const auto texts = VisibleTexts(*plain);
        ASSERT_EQ(texts.size(), english.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].first != QLatin1String("QLineEdit")) {
                EXPECT_EQ(texts[i].second, english[i].second) << name;
            }
        }
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
}

// In a right-to-left window a date inside a sentence is one isolated run, so
// that it reads in order; the digits stay those the dates are written in.
TEST_F(Translations, ArabicIsolatesDatesInSentences) {
    ASSERT_TRUE(InstallTranslations(QLocale(QStringLiteral("ar"))));
    QCoreApplication::processEvents();
    const std::unique_ptr<TForm1> w = NewWindow();
    Put(Path("news.txt"), "1067508039|x\n1067500000|y\n1067400000|z\n");
    dialogs->files.push_back(Path("news.txt"));
    QTest::mouseClick(w->btnLoad, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->Files1->Busy(); }));
    w->ListView1->ShowRow(0);
    dialogs->inputs.push_back(std::nullopt);
    w->actChangeDate->trigger();
    ASSERT_EQ(dialogs->prompts.size(), 1);
    const QString isolatedDate = QChar(0x2068) + QStringLiteral("10/30/03 10:00:39 am") + QChar(0x2069);
    EXPECT_TRUE(dialogs->prompts[0].contains(isolatedDate)) << dialogs->prompts[0].toStdString();
    EXPECT_TRUE(w->StatusBar1->Panels(0)->text().contains(u'3'));  // ASCII digits, as the dates
}

// The shift dialog's fields take the digits an Arabic, Persian or full-width
// keyboard types, and show them in the ASCII digits the dates are written in.
TEST_F(Translations, ShiftDialogTakesTheDigitsOfEveryScript) {
    SKIP_WITHOUT_ACTIVATION();
    const struct {
        const char16_t* typed;
        int hours;
    } cases[] = {
        {u"\u0662", 2},                 // Arabic-Indic
        {u"\u0661\u0662", 12},
        {u"-\u0663", -3},
        {u"\u06F4\u06F5", 45},         // Persian
        {u"\uFF11\uFF12", 12},         // full-width
        {u"\uFF0D\uFF17", -7},         // full-width minus too
        {u"\u0968\u0966", 20},         // Devanagari
        {u"\U0001D7D9", 1},             // a digit outside the Basic Multilingual Plane
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        TShiftDialog dialog(form.get(), 1, nullptr);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_EQ(dialog.Hours->text(), "0");  // selected, so typing replaces it
        // keyClicks sends Latin-1 only: each character goes as the text of its own key event.
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const qsizetype n = typed[i].isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, dialog.Hours, Qt::Key_unknown, typed.mid(i, n), Qt::NoModifier);
            i += n - 1;
        }
        EXPECT_EQ(dialog.Hours->value(), c.hours);
        EXPECT_EQ(dialog.Hours->text(), QString::number(c.hours));
        EXPECT_EQ(dialog.Seconds(), c.hours * 3600);
    }
    // ASCII, as ever; and a letter is still refused.
    TShiftDialog dialog(form.get(), 1, nullptr);
    dialog.Minutes->selectAll();
    QTest::keyClicks(dialog.Minutes, "-90x");
    EXPECT_EQ(dialog.Minutes->value(), -90);
}
