#pragma once
#include <QDialog>

#include <optional>

#include "remote/secret.h"

class QDialogButtonBox;
class QLabel;

namespace stampwright {

class TSecretEdit;

// Asks for a password or passphrase: the question above a TSecretEdit, with
// OK and Cancel. What is typed never passes through a QString.
class TSecretDialog : public QDialog {
    Q_OBJECT
public:
    TSecretDialog(QWidget* parent, const QString& label);

    // Shows the dialog and waits; what was typed, or nothing when cancelled.
    std::optional<remote::Secret> Ask();

    QLabel* label() const { return label_; }
    TSecretEdit* edit() const { return edit_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    QLabel* label_;
    TSecretEdit* edit_;
    QDialogButtonBox* buttons_;
};

}  // namespace stampwright
