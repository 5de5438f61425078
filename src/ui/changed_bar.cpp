#include "ui/changed_bar.h"

#include <QHBoxLayout>
#include <QStyle>

namespace stampwright {

TChangedBar::TChangedBar(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette notice = palette();
    // A pale blue: news of the file, not a fault of it (the incomplete list's bar is amber).
    notice.setColor(QPalette::Window, QColor(0xdd, 0xec, 0xfb));
    notice.setColor(QPalette::WindowText, Qt::black);
    setPalette(notice);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    auto* icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(size, size));
    icon->setAccessibleName(tr("Information"));
    MessageLabel = new QLabel(this);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setWordWrap(true);
    btnMerge = new QPushButton(tr("&Merge My Changes"), this);
    btnReload = new QPushButton(tr("&Reload"), this);
    btnKeep = new QPushButton(tr("&Keep Mine"), this);
    // Marked as the one to take; Enter presses the button that has the focus.
    btnMerge->setDefault(true);
    for (QPushButton* b : {btnMerge, btnReload, btnKeep}) b->setAutoDefault(false);
    btnMerge->setAccessibleDescription(tr("Makes your date changes again in the file as the other program left it"));
    btnReload->setAccessibleDescription(tr("Loads the file as the other program left it; your unsaved changes go"));
    btnKeep->setAccessibleDescription(tr("Keeps the list as it is; saving it asks before it overwrites the file"));
    setAccessibleName(tr("File changed"));
    MessageLabel->setAccessibleName(accessibleName());
    layout->addWidget(icon);
    layout->addWidget(MessageLabel, 1);
    layout->addWidget(btnMerge);
    layout->addWidget(btnReload);
    layout->addWidget(btnKeep);
    connect(btnMerge, &QPushButton::clicked, this, &TChangedBar::mergeAsked);
    connect(btnReload, &QPushButton::clicked, this, &TChangedBar::reloadAsked);
    connect(btnKeep, &QPushButton::clicked, this, &TChangedBar::keepAsked);
    hide();
}

void TChangedBar::Show(const QString& text) {
    MessageLabel->setText(text);
    // Named even while empty: the hidden bar is still in the accessibility tree.
    MessageLabel->setAccessibleName(text.isEmpty() ? accessibleName() : text);
    setVisible(!text.isEmpty());
}

}  // namespace stampwright
