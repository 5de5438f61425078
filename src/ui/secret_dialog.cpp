#include "ui/secret_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/secret_edit.h"

namespace stampwright {

TSecretDialog::TSecretDialog(QWidget* parent, const QString& label)
    : QDialog(parent),
      label_(new QLabel(label, this)),
      edit_(new TSecretEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    // As QInputDialog lays out its question.
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(edit_);
    edit_->setAccessibleName(label);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout->addWidget(label_);
    layout->addWidget(edit_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    edit_->setFocus();
}

std::optional<remote::Secret> TSecretDialog::Ask() {
    const bool accepted = exec() == QDialog::Accepted;
    remote::Secret typed = edit_->Take();
    if (!accepted) return std::nullopt;
    return typed;
}

}  // namespace stampwright
