#include "ui/save_note_bar.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

#include "ui/dialog_fit.h"

namespace stampwright {

TSaveNoteBar::TSaveNoteBar(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette note = palette();
    // Paler than the incomplete list's bar: the file is saved, only less safely than usual.
    note.setColor(QPalette::Window, QColor(0xff, 0xf8, 0xe1));
    note.setColor(QPalette::WindowText, Qt::black);
    setPalette(note);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(6);
    icon_ = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size, size));
    icon_->setAccessibleName(tr("Warning"));
    MessageLabel = new QLabel(this);
    MessageLabel->setTextFormat(Qt::PlainText);
    MessageLabel->setWordWrap(true);
    MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setAccessibleName(tr("Save note"));
    MessageLabel->setAccessibleName(accessibleName());  // until a note gives it its text
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(MessageLabel, 1);
    hide();
}

void TSaveNoteBar::Show(const QString& text) {
    if (text == text_ && isVisible() == !text.isEmpty()) return;
    text_ = text;
    fittedTo_ = -1;
    Fit();
    MessageLabel->setAccessibleName(text.isEmpty() ? accessibleName() : text);
    MessageLabel->setToolTip(text);
    setAccessibleDescription(text);  // posts DescriptionChanged, which a screen reader speaks
    setVisible(!text.isEmpty());
}

void TSaveNoteBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) Fit();
}

void TSaveNoteBar::Fit() {
    // The room a line has: the bar's parent's width, less the icon and the margins.
    const QWidget* holder = parentWidget() ? parentWidget() : this;
    const QMargins m = layout()->contentsMargins();
    const int room = std::max(80, holder->width() - m.left() - m.right() - icon_->sizeHint().width() -
                                      layout()->spacing() - 2 * MessageLabel->margin());
    if (room == fittedTo_) return;
    fittedTo_ = room;
    MessageLabel->setText(text_.isEmpty() ? QString() : Wrappable(text_, MessageLabel->fontMetrics(), room));
}

}  // namespace stampwright
