/*
 * Lays out a warning strip of icon, message and two buttons that stays hidden until Show gets a
 * text. The buttons are not connected here; the code that owns the bar reaches them through the
 * public members.
 */
#include "ui/incomplete_bar.h"

#include <QHBoxLayout>
#include <QStyle>

namespace stampwright {

TIncompleteBar::TIncompleteBar(QWidget* parent) : QWidget(parent) {
    // A plain child widget does not paint its own background, so without this the amber below
    // would not appear.
    setAutoFillBackground(true);
    QPalette warning = palette();
    // A pale amber, as desktops mark a notice that needs the user's hand.
    warning.setColor(QPalette::Window, QColor(0xff, 0xf1, 0xc9));
    // Fixed along with the background: a dark theme's light text would be unreadable on amber.
    warning.setColor(QPalette::WindowText, Qt::black);
    setPalette(warning);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size, size));
    icon->setAccessibleName(tr("Warning"));
    MessageLabel = new QLabel(this);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setWordWrap(true);
    btnOpenInEditor = new QPushButton(tr("Open in &Text Editor"), this);
    btnReload = new QPushButton(tr("&Reload"), this);
    for (QPushButton* b : {btnOpenInEditor, btnReload}) b->setAutoDefault(false);
    btnOpenInEditor->setAccessibleDescription(tr("Opens the file in your desktop's text editor, to correct the line"));
    btnReload->setAccessibleDescription(tr("Loads the file again"));
    setAccessibleName(tr("Incomplete list"));
    layout->addWidget(icon);
    layout->addWidget(MessageLabel, 1);
    layout->addWidget(btnOpenInEditor);
    layout->addWidget(btnReload);
    // An explicit hide also keeps the bar hidden when its parent is shown.
    hide();
}

void TIncompleteBar::Show(const QString& text) {
    MessageLabel->setText(text);
    MessageLabel->setAccessibleName(text);
    setVisible(!text.isEmpty());
}

}  // namespace stampwright
