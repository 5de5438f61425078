#pragma once
#include <QWidget>

#include "remote/secret.h"

namespace stampwright {

// A one-line field for a password or passphrase that keeps what is typed only
// in a remote::Secret, never in a QString: a QLineEdit keeps its text, its
// undo history and their freed copies in the heap, where a core dump finds
// them. It shows a bullet a character, and takes typing, Backspace, Ctrl+U or
// Ctrl+Backspace to clear, and paste; Enter and Escape go to the dialog.
class TSecretEdit : public QWidget {
    Q_OBJECT
public:
    explicit TSecretEdit(QWidget* parent = nullptr);

    // What was typed, as UTF-8; the field is empty after.
    remote::Secret Take();
    int length() const { return length_; }  // in characters
    // What is shown: one bullet a character.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool Insert(QStringView text);  // false: nothing in it to type
    void Backspace();
    void Clear();
    void Changed();

    remote::Secret text_;
    int length_ = 0;
};

}  // namespace stampwright
