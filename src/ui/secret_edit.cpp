/*
 * Implements a password field that paints itself and edits only at its end: it has no cursor
 * movement, selection or undo. Keys, paste and input methods all reach Insert(), which appends
 * printable characters as UTF-8 to text_ and counts them in length_. The two must change together,
 * since Backspace() takes off one encoded character while painting and the accessible value use
 * the count alone. Each change ends in Changed(), which repaints, tells screen readers and emits
 * edited(). Take() hands the bytes out and leaves the field empty.
 */
#include "ui/secret_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <string.h>

namespace stampwright {

namespace {

// As QLineEdit lays out its text.
constexpr int kVerticalMargin = 1;
constexpr int kHorizontalMargin = 2;

// Bytes after the first of a UTF-8 character have the form 10xxxxxx: 0xa9 & 0xc0 is 0x80, while
// the lead byte 0xc3 gives 0xc0.
bool Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

// Appends text as UTF-8 a character at a time through a buffer on the stack,
// so that no heap copy of it is made here.
void AppendUtf8(remote::Secret& secret, QStringView text, int& characters) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A pair is one character: D83D DE00 becomes U+1F600, four bytes and one bullet. The extra
        // step keeps the loop from meeting the low half alone.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(c)) {
            // Half a pair has no UTF-8 form, so it is dropped and not counted.
            continue;
        }
        // Line breaks and other controls are no part of a one-line answer.
        if (!QChar::isPrint(c)) continue;
        char bytes[4];
        std::size_t n = 0;
        // The size of c picks one to four bytes. U+00E9 takes two: 0xc0 | 3 is 0xc3, and 0x80 |
        // 0x29 is 0xa9.
        if (c < 0x80) {
            bytes[n++] = static_cast<char>(c);
        } else if (c < 0x800) {
            bytes[n++] = static_cast<char>(0xc0 | (c >> 6));
            bytes[n++] = static_cast<char>(0x80 | (c & 0x3f));
        } else if (c < 0x10000) {
            bytes[n++] = static_cast<char>(0xe0 | (c >> 12));
            bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            bytes[n++] = static_cast<char>(0x80 | (c & 0x3f));
        } else {
            bytes[n++] = static_cast<char>(0xf0 | (c >> 18));
            bytes[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3f));
            bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3f));
            bytes[n++] = static_cast<char>(0x80 | (c & 0x3f));
        }
        secret.Append(std::string_view(bytes, n));
        // A plain memset could be optimised away here, as bytes is not read again.
        explicit_bzero(bytes, sizeof bytes);
        ++characters;
    }
}

// The field as screen readers know it: a password field whose value is its bullets.
class SecretEditAccessible : public QAccessibleWidget {
public:
    explicit SecretEditAccessible(TSecretEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<TSecretEdit*>(widget())->shownText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.passwordEdit = true;
        state.focusable = true;
        return state;
    }
};

// Qt asks installed factories about objects of other classes too; null lets it go on to the next
// one.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* edit = qobject_cast<TSecretEdit*>(object);
    return edit ? new SecretEditAccessible(edit) : nullptr;
}

// Painting and both size hints share this option, so that they agree on the room the frame takes.
QStyleOptionFrame FrameOption(const QWidget* widget) {
    QStyleOptionFrame option;
    option.initFrom(widget);
    option.rect = widget->contentsRect();
    option.lineWidth = widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

}  // namespace

TSecretEdit::TSecretEdit(QWidget* parent) : QWidget(parent) {
    // The static installs the factory with the first field and not again for later ones.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_KeyCompression, false);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
}

// A moved-from text_ is not relied on to be empty, so it is set anew. Both members are reset
// before Changed(), so that whoever hears edited() finds an empty field.
remote::Secret TSecretEdit::Take() {
    remote::Secret taken = std::move(text_);
    text_ = remote::Secret();
    length_ = 0;
    Changed();
    return taken;
}

QString TSecretEdit::shownText() const {
    const auto bullet = static_cast<char16_t>(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, this));
    return QString(length_, QChar(bullet));
}

bool TSecretEdit::Insert(QStringView text) {
    const int before = length_;
    AppendUtf8(text_, text, length_);
    // Nothing printable, as with an arrow key: no repaint and no signal, and keyPressEvent()
    // passes the key on.
    if (length_ == before) return false;
    Changed();
    return true;
}

void TSecretEdit::Backspace() {
    if (text_.empty()) return;
    // Walks back over continuation bytes to the lead byte: in 61 c3 a9 it passes a9 and stops at
    // c3, so two bytes go. The size check ends the walk at the front of the text.
    std::size_t bytes = 1;
    while (bytes < text_.size() && Continuation(text_.data()[text_.size() - bytes])) ++bytes;
    text_.PopBack(bytes);
    --length_;
    Changed();
}

void TSecretEdit::Clear() {
    text_.Clear();
    length_ = 0;
    Changed();
}

void TSecretEdit::Changed() {
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, shownText());
        QAccessible::updateAccessibility(&event);
    }
    emit edited();
}

void TSecretEdit::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (event->matches(QKeySequence::Paste)) {
        QString pasted = QGuiApplication::clipboard()->text();
        // Line breaks are dropped rather than taken as Enter: two lines "ab" and "cd" go in as
        // "abcd".
        Insert(pasted);
        // The clipboard keeps its own copy: this one at least goes.
        pasted.fill(QChar(0));
        return;
    }
    switch (event->key()) {
    case Qt::Key_Backspace:
        control ? Clear() : Backspace();
        return;
    case Qt::Key_U:
        if (control) {
            Clear();
            return;
        }
        // Without Ctrl this is an ordinary letter, inserted below.
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        event->ignore();  // the dialog's
        return;
    default:
        break;
    }
    // Ctrl with a letter is a shortcut, not text. An ignored key goes on to the parent widget.
    if (control || !Insert(event->text())) event->ignore();
}

void TSecretEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Only what is committed: a preedit would show the characters being composed.
    if (!event->commitString().isEmpty()) Insert(event->commitString());
    event->accept();
}

QVariant TSecretEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return int(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    case Qt::ImCursorRectangle:
        return QRect(rect().center(), QSize(1, fontMetrics().height()));
    case Qt::ImSurroundingText:
    case Qt::ImCurrentSelection:
        // The input method gets neither the text around the cursor nor a selection.
        return QString();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void TSecretEdit::focusInEvent(QFocusEvent* event) {
    // The cursor is painted only with focus, so gaining or losing it needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void TSecretEdit::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TSecretEdit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionFrame option = FrameOption(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area.adjust(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
    // Bullets wider than the area start outside it and would otherwise run over the frame.
    painter.setClipRect(area);
    const QFontMetrics metrics = fontMetrics();
    const QString shown = shownText();
    // The end stays in sight, as a line edit scrolls to its cursor.
    const int width = metrics.horizontalAdvance(shown);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // With an area from 4 to 103 and bullets 120 wide, x is -17 and the cursor lands on 103, the
    // last column. Right to left mirrors this, with the cursor at the left end of the bullets.
    int x = width > area.width() ? area.right() - width : area.left();
    if (rightToLeft) x = width > area.width() ? area.left() : area.right() - width;
    // Centres the line, an odd pixel going above it: 15 in a height of 20 starts (5 + 1) / 2 = 3
    // down.
    const int baseline = area.top() + (area.height() - metrics.height() + 1) / 2 + metrics.ascent();
    painter.setPen(palette().color(isEnabled() ? QPalette::Text : QPalette::PlaceholderText));
    painter.drawText(x, baseline, shown);
    if (hasFocus()) {
        const int cursor = rightToLeft ? x : x + width;
        const int top = baseline - metrics.ascent();
        painter.fillRect(QRect(cursor, top, 1, metrics.height()), palette().color(QPalette::Text));
    }
}

QSize TSecretEdit::sizeHint() const {
    // Polishing may change the font, so it comes before the metrics are read.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int h = qMax(metrics.height(), 14) + 2 * kVerticalMargin;
    const int w = metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin;
    QStyleOptionFrame option = FrameOption(this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

QSize TSecretEdit::minimumSizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // Room for one character of the widest kind, without the floor of 14 pixels that sizeHint()
    // has.
    const int h = metrics.height() + qMax(2 * kVerticalMargin, metrics.leading());
    const int w = metrics.maxWidth() + 2 * kHorizontalMargin;
    QStyleOptionFrame option = FrameOption(this);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(w, h), this);
}

}  // namespace stampwright
