#include "ui/dialogs.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/credits.h"

namespace stampwright {

namespace {
void CentreOnScreen(QWidget& dialog, QWidget* parent) {
    dialog.adjustSize();
    QScreen* screen = parent && parent->screen() ? parent->screen() : dialog.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    dialog.move(area.center() - dialog.rect().center());
}
}  // namespace

std::optional<QString> TQtDialogs::OpenFile(QWidget* parent, const QString& proposal) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a typed name need not exist
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setSizeGripEnabled(true);
    dialog.selectFile(proposal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> TQtDialogs::InputQuery(QWidget* parent, const QString& title, const QString& prompt,
                                              const QString& initial) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancel"));
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(255);
        edit->selectAll();
    }
    CentreOnScreen(dialog, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

void TQtDialogs::ShowMessage(QWidget* parent, const QString& text) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromUtf8(credits::ApplicationTitle));
    auto* label = new QLabel(text, &dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (QScreen* screen = parent ? parent->screen() : dialog.screen())
        label->setMaximumWidth(screen->availableGeometry().width() / 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);  // Enter
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);  // Esc rejects, same end
    buttons->setCenterButtons(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CentreOnScreen(dialog, parent);
    dialog.exec();
}

}  // namespace stampwright
