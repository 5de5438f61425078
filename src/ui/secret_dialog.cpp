/*
 * Lays out one question with a TSecretEdit under it and runs it as a modal dialog. Ask() blocks in
 * exec(), then moves the typed secret out of the field, so a second call starts with an empty one.
 */
#include "ui/secret_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/secret_edit.h"

namespace stampwright {

TSecretDialog::TSecretDialog(QWidget* parent, const QString& label, const QString& detail)
    : QDialog(parent),
      label_(new QLabel(label, this)),
      detail_(new QLabel(detail, this)),
      edit_(new TSecretEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    // As QInputDialog lays out its question.
    label_->setTextFormat(Qt::PlainText);
    label_->setBuddy(edit_);
    edit_->setAccessibleName(label);
    detail_->setTextFormat(Qt::PlainText);
    detail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    detail_->setVisible(!detail.isEmpty());
    if (!detail.isEmpty()) edit_->setAccessibleDescription(detail);
    // Smaller, as a detail is, but never below what is still easy to read.
    QFont small = detail_->font();
    // A font sized in pixels reports -1 points and stays as it is. A 10 pt font becomes 9 pt; 8.5
    // pt would give 7.65 but stops at 8.
    if (small.pointSizeF() > 0) small.setPointSizeF(std::max(small.pointSizeF() * 0.9, 8.0));
    detail_->setFont(small);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout->addWidget(label_);
    layout->addWidget(detail_);
    layout->addWidget(edit_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // TSecretEdit leaves Enter to the dialog, which then presses this button.
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    edit_->setFocus();
}

std::optional<remote::Secret> TSecretDialog::Ask() {
    const bool accepted = exec() == QDialog::Accepted;
    // Taken before the result is looked at, so that a cancelled dialog keeps nothing in its field
    // either.
    remote::Secret typed = edit_->Take();
    if (!accepted) return std::nullopt;
    return typed;
}

}  // namespace stampwright
