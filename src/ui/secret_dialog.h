#pragma once
#include <QDialog>

#include <optional>

#include "remote/secret.h"

class QDialogButtonBox;
class QLabel;

namespace stampwright {

class TSecretEdit;

// Asks for a password or passphrase: the question above a TSecretEdit, with
// OK and Cancel; detail, when given, is ssh's or the server's own words, in
// smaller type under the question. What is typed never passes through a QString.
class TSecretDialog : public QDialog {
    Q_OBJECT
public:
    TSecretDialog(QWidget* parent, const QString& label, const QString& detail = {});

    // Shows the dialog and waits; what was typed, or nothing when cancelled.
    std::optional<remote::Secret> Ask();

    QLabel* label() const { return label_; }
    QLabel* detail() const { return detail_; }  // hidden when there is none
    TSecretEdit* edit() const { return edit_; }
    QDialogButtonBox* buttons() const { return buttons_; }

private:
    QLabel* label_;
    QLabel* detail_;
    TSecretEdit* edit_;
    QDialogButtonBox* buttons_;
};

}  // namespace stampwright
