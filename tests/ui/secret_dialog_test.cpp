// The real question for a password or passphrase: its texts, the keys its
// field takes, what it gives back as UTF-8, and how it looks to a screen
// reader and to the layout, as a password line edit would.
#include <QAccessible>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "ui/bidi_text.h"
#include "ui/credits.h"
#include "ui/secret_dialog.h"
#include "ui/secret_edit.h"
#include "when_open.h"
#include "window_fixture.h"

using namespace stampwright;

namespace {

// One key with the text it types, as a keyboard sends it: a character
// outside the BMP comes whole, never as two halves.
void Type(QWidget* field, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
}

struct KeyCase {
    const char* name;
    std::function<void(TSecretEdit*)> keys;
    std::optional<std::string> given;  // nullopt: cancelled
    int bulletsBeforeEnd;
};

void Chars(TSecretEdit* edit, const QString& text) {
    for (const QChar c : text) Type(edit, QString(c));
}

}  // namespace

class SecretQuestion : public WindowTest {};

TEST_F(SecretQuestion, KeepsTheTextsOfTheQuestionAndGivesWhatWasTypedAsUtf8) {
    SKIP_WITHOUT_ACTIVATION();
    const std::vector<KeyCase> cases = {
        {"typed", [](TSecretEdit* e) { Chars(e, "pa ss"); }, "pa ss", 5},
        {"backspace takes the last character",
         [](TSecretEdit* e) {
             Chars(e, "abc");
             QTest::keyClick(e, Qt::Key_Backspace);
             Chars(e, "d");
         },
         "abd", 3},
        {"backspace takes a whole character of several bytes",
         [](TSecretEdit* e) {
             Type(e, QString::fromUtf8("é"));
             Type(e, QString::fromUtf8("€"));
             Type(e, QString::fromUtf8("😀"));
             QTest::keyClick(e, Qt::Key_Backspace);
             Type(e, QString::fromUtf8("😀"));
         },
         "\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 3},
        {"Ctrl+U clears",
         [](TSecretEdit* e) {
             Chars(e, "wrong");
             QTest::keyClick(e, Qt::Key_U, Qt::ControlModifier);
             Chars(e, "ok");
         },
         "ok", 2},
        {"Ctrl+Backspace clears",
         [](TSecretEdit* e) {
             Chars(e, "wrong");
             QTest::keyClick(e, Qt::Key_Backspace, Qt::ControlModifier);
         },
         "", 0},
        {"backspace on nothing is nothing",
         [](TSecretEdit* e) {
             QTest::keyClick(e, Qt::Key_Backspace);
             Chars(e, "x");
         },
         "x", 1},
        {"paste",
         [](TSecretEdit* e) {
             QGuiApplication::clipboard()->setText(QStringLiteral("from clipboard"));
             Chars(e, ">");
             QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
         },
         ">from clipboard", 15},
        {"Escape cancels", [](TSecretEdit* e) { Chars(e, "abc"); }, std::nullopt, 3},
    };
    for (const KeyCase& c : cases) {
        for (const bool again : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (again ? ", asked again" : ""));
            QString title, label, detail, bullets;
            bool lineEdits = true, focused = false;
            WhenOpen<TSecretDialog>([&](TSecretDialog* d) {
                title = d->windowTitle();
                label = d->label()->text();
                detail = d->detail()->text();
                lineEdits = !d->findChildren<QLineEdit*>().isEmpty();
                // The field takes the keyboard once the dialog is active, which a slow build may not be yet.
                focused = QTest::qWaitFor([&] { return QApplication::focusWidget() == d->edit(); }, 5000);
                c.keys(d->edit());
                bullets = d->edit()->shownText();
                QTest::keyClick(d->edit(), c.given ? Qt::Key_Return : Qt::Key_Escape);
            });
            TQtDialogs real;
            const std::optional<remote::Secret> given =
                real.AskSecret(form.get(), QStringLiteral("sftp://me@example.org/news.txt"),
                               QStringLiteral(" Enter passphrase for key 'id': "), again);
            EXPECT_EQ(title.toStdString(), credits::ApplicationTitle);
            EXPECT_EQ(label.toStdString(), again ? "The passphrase did not unlock the key id. Type it again, or cancel."
                                                 : "To connect to example.org, ssh needs the passphrase of your key id.");
            EXPECT_EQ(detail.toStdString(), "Enter passphrase for key 'id':");
            EXPECT_FALSE(lineEdits) << "a QLineEdit would keep the text in QStrings";
            EXPECT_TRUE(focused) << "the field does not have the focus";
            EXPECT_EQ(bullets, QString(c.bulletsBeforeEnd, bullets.isEmpty() ? QChar(u'x') : bullets.front()));
            ASSERT_EQ(given.has_value(), c.given.has_value());
            if (given) {
                EXPECT_EQ(std::string(given->view()), *c.given);
            }
        }
    }
}

TEST_F(SecretQuestion, LooksToAScreenReaderAndToTheLayoutAsAPasswordLineEdit) {
    TSecretDialog dialog(form.get(), QStringLiteral("Connecting to x\nPassword:"));
    TSecretEdit* edit = dialog.edit();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    Chars(edit, "abc");

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_TRUE(field->state().passwordEdit);
    EXPECT_TRUE(field->state().editable);
    EXPECT_TRUE(field->state().focusable);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Connecting to x\nPassword:"));
    const QString value = field->text(QAccessible::Value);
    EXPECT_EQ(value.size(), 3);
    EXPECT_FALSE(value.contains(QStringLiteral("a"))) << value.toStdString();
    EXPECT_EQ(dialog.label()->buddy(), edit);

    // Laid out as a line edit in its place would be.
    QLineEdit line(&dialog);
    line.setEchoMode(QLineEdit::Password);
    EXPECT_EQ(edit->sizeHint(), line.sizeHint());
    EXPECT_EQ(edit->sizePolicy(), line.sizePolicy());
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);

    // Tab leaves the field for the buttons, and comes back.
    std::vector<QWidget*> chain;
    for (QWidget* w = edit->nextInFocusChain(); w != edit && chain.size() < 10; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    const QPushButton* ok = dialog.buttons()->button(QDialogButtonBox::Ok);
    EXPECT_NE(std::find(chain.begin(), chain.end(), ok), chain.end()) << "OK is not reachable by Tab";
}
