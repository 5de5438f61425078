#include "ui/components.h"

#include <QGuiApplication>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace stampwright {

TOpenDialog::TOpenDialog(TDialogs& dialogs, QWidget* owner) : QObject(owner), dialogs_(dialogs), owner_(owner) {}

bool TOpenDialog::Execute() {
    const std::optional<QString> chosen = dialogs_.OpenFile(owner_, fileName_);
    if (!chosen) return false;
    fileName_ = *chosen;
    return true;
}

namespace {
// Panel 0: 160 pixels wide, and wider while the window has room for its
// text. A long text (a merge's progress in German) is shortened in the
// middle rather than widening the window; text() and so the accessible name
// stay whole, and the tooltip says it whole while it is shortened.
class TCountPanel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return AtLeast160(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return {160, QLabel::minimumSizeHint().height()}; }
    void SetText(const QString& text) {
        setText(text);
        Retip();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        Retip();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect room = contentsRect().adjusted(margin(), 0, -margin(), 0);
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
        painter.drawText(room, int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
    }

private:
    static QSize AtLeast160(QSize s) { return {std::max(160, s.width()), s.height()}; }
    bool Shortened() const { return fontMetrics().horizontalAdvance(text()) > contentsRect().width() - 2 * margin(); }
    void Retip() { setToolTip(Shortened() ? text() : QString()); }
};
}  // namespace

TStatusBar::TStatusBar(QWidget* parent)
    : QStatusBar(parent), panel0_(new TCountPanel(this)), panel1_(new TShortenedLabel(QString(), this)) {
    for (QLabel* panel : {panel0_, static_cast<QLabel*>(panel1_)}) {
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    addWidget(panel0_);
    addWidget(panel1_, 1);
    setSizeGripEnabled(true);
    // A note that goes (a menu's status tip replaces it too) takes its description with it.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty() && !accessibleDescription().isEmpty()) setAccessibleDescription(QString());
    });
}

QLabel* TStatusBar::Panels(int index) const { return index == 0 ? panel0_ : panel1_; }

void TStatusBar::SetCountText(const QString& text) {
    static_cast<TCountPanel*>(panel0_)->SetText(text);  // posts NameChanged: the panel is named by its text
}

void TStatusBar::ShowNote(const QString& text) {
    if (text.isEmpty())
        clearMessage();
    else
        showMessage(text);
    setAccessibleDescription(text);  // posts DescriptionChanged: Qt 6.4 has no announcement of its own
}

void TStatusBar::ShowPassingNote(const QString& text) {
    showMessage(text, 5000);  // its end takes the description with it
    setAccessibleDescription(text);  // posted again for a text alike the one before
}

namespace {
// Shows a cell's whole text as a tooltip only when the cell cuts it short.
class TElidingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Each cell is laid out in the direction of its own text's first strong
    // character (an Arabic date with its marks right to left, an English tail
    // left to right), whatever the window's, or its parts come out of order.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->direction = option->text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    }
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
        if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString shown = index.data(Qt::DisplayRole).toString();
        const bool shortened = shown.endsWith(QChar(0x2026));  // a line too long to show whole
        const int room = option.rect.width() - 2 * view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 4;
        if (!shortened && option.fontMetrics.horizontalAdvance(shown) <= room) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(event->globalPos(), index.data(Qt::ToolTipRole).toString(), view, option.rect);
        return true;
    }
};
}  // namespace

TListView::TListView(TNewsSession* session, QWidget* parent) : QTableView(parent), model_(session, this) {
    setModel(&model_);
    setItemDelegate(new TElidingDelegate(this));
    setTabKeyNavigation(false);  // Tab leaves the list
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setShowGrid(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed row heights keep a million rows cheap: no row is measured.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    const int widths[] = {150, 100, 300};
    for (int c = 0; c < 3; ++c) horizontalHeader()->resizeSection(c, widths[c]);
    // The selection stays visible when the list has no focus.
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    setAccessibleName(tr("Articles"));
}

int TListView::SelectedRow() const {
    const QModelIndex current = currentIndex();
    if (current.isValid() && selectionModel()->isRowSelected(current.row(), {})) return current.row();
    const RowIndexes rows = SelectedRows();
    return rows.empty() ? -1 : static_cast<int>(rows.front());
}

RowIndexes TListView::SelectedRows() const {
    // From the selection's ranges: a million selected rows are a handful of ranges, not a million indexes.
    RowIndexes rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.push_back(static_cast<std::uint32_t>(row));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TListView::ShowRows(RowIndexes rows) {
    if (rows.size() == 1) return ShowRow(static_cast<int>(rows.front()));
    const std::size_t front = rows.empty() ? 0 : rows.front();
    RowIndexes& sorted = rows;  // sorted in place: there may be millions
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    for (std::size_t k = 0; k < sorted.size();) {
        std::size_t end = k + 1;
        while (end < sorted.size() && sorted[end] == sorted[end - 1] + 1) ++end;
        selection.select(model_.index(static_cast<int>(sorted[k]), 0), model_.index(static_cast<int>(sorted[end - 1]), 0));
        k = end;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (rows.empty()) return;
    const QModelIndex first = model_.index(static_cast<int>(front), 0);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    scrollTo(first);
}

void TListView::ShowRow(int row) {
    if (row < 0 || row >= model_.rowCount()) return;
    const QModelIndex index = model_.index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
}

void TListView::TellCurrentCell() {
    if (cellToTell_) return;
    cellToTell_ = true;
    // Queued: Qt tells of the list taking the focus after its focus-in event.
    QMetaObject::invokeMethod(
        this,
        [this] {
            cellToTell_ = false;
            const QModelIndex current = currentIndex();
            if (!hasFocus() || !current.isValid() || !QAccessible::isActive()) return;
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
            QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
            QAccessibleInterface* cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
            if (!cell) return;
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(table->indexOfChild(cell));
            QAccessible::updateAccessibility(&focus);
        },
        Qt::QueuedConnection);
}

void TListView::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    // Back from a dialog, another window or the find bar: the row is what the keyboard is on.
    TellCurrentCell();
}

void TListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // QTableView's own tells a screen reader that the new current cell has the
    // focus even while the keyboard is elsewhere (the find field moving the
    // list); the selection's change is told all the same.
    if (hasFocus())
        QTableView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void TListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void TListView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2) && mods == Qt::NoModifier) {
        emit EditKey();
        return;
    }
    if ((key == Qt::Key_F10 && mods == Qt::ShiftModifier) || (key == Qt::Key_Menu && mods == Qt::NoModifier))
        return ContextMenuAtSelectedRow();
    // Focus makes the first row current without selecting it; the first key
    // that moves then selects that row instead of skipping it.
    const bool moves = key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp;
    if (moves && mods == Qt::NoModifier && currentIndex().isValid() && !selectionModel()->isSelected(currentIndex())) {
        ShowRow(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}

void TListView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        emit ContextMenu(event->globalPos());
        return;
    }
    ContextMenuAtSelectedRow();  // the Menu key
}

void TListView::ContextMenuAtSelectedRow() {
    const int row = SelectedRow();
    const QRect at = row >= 0 ? visualRect(model_.index(row, 0)) : QRect();
    emit ContextMenu(viewport()->mapToGlobal(row >= 0 ? at.bottomLeft() : QPoint(0, 0)));
}

QModelIndex TListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int rows = model_.rowCount();
    if (rows == 0) return {};
    const QModelIndex current = currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    switch (action) {
    case MoveHome:  // the first and last row, not the first and last column
        return model_.index(0, column);
    case MoveEnd:
        return model_.index(rows - 1, column);
    case MoveDown:
    case MovePageDown:
        if (!current.isValid()) return model_.index(0, column);  // no row is skipped
        break;
    case MoveUp:
    case MovePageUp:
        if (!current.isValid()) return model_.index(rows - 1, column);
        break;
    default:
        break;
    }
    return QTableView::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags TListView::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    // Ctrl with an arrow moves the current row alone, for Ctrl+Space to pick
    // rows; Ctrl+Home and Ctrl+End go to the first and last row like Home and End.
    if (event && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Home || key->key() == Qt::Key_End) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier)
            return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
    return QTableView::selectionCommand(index, event);
}

TShortenedLabel::TShortenedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    // Takes what the strip has left, and no more than its text needs.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TShortenedLabel::setText(const QString& text) {
    QLabel::setText(text);
    setToolTip(text);
    updateGeometry();
}

QSize TShortenedLabel::minimumSizeHint() const {
    // Shortened in the middle rather than widening the window: a few letters either side stay.
    return {fontMetrics().horizontalAdvance(QStringLiteral("MMMM\u2026MMMM")), QLabel::minimumSizeHint().height()};
}

bool TShortenedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (fontMetrics().horizontalAdvance(text()) > contentsRect().width())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void TShortenedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(QPalette::WindowText));
    // A path reads left to right in a right-to-left window too; it starts at
    // the strip's reading side, which Qt::AlignLeft mirrors.
    const int direction = text().isRightToLeft() ? 0 : Qt::TextForceLeftToRight;
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft);
    painter.drawText(room, int(side | Qt::AlignVCenter | Qt::AlignAbsolute) | direction, shown);
}

TFittingButton::TFittingButton(const QString& text, int designWidth, QWidget* parent)
    : QPushButton(text, parent), designWidth_(designWidth) {}

QSize TFittingButton::sizeHint() const {
    const QSize own = QPushButton::sizeHint();
    return {std::max(designWidth_, own.width()), own.height()};
}

QSize TFittingButton::minimumSizeHint() const { return sizeHint(); }

TFittingEdit::TFittingEdit(const QString& text, int designWidth, QWidget* parent)
    : QLineEdit(text, parent), designWidth_(designWidth) {
    connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
    AlignAsTheWindowReads(*this);
}

namespace {
// Digits read left to right and would stand at the left edge, away from
// their label: a right-to-left window starts its fields at the right.
template <typename Field>
void AlignAtReadingSide(Field& field) {
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
        field.setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
}
}  // namespace

void AlignAsTheWindowReads(QLineEdit& edit) { AlignAtReadingSide(edit); }
void AlignAsTheWindowReads(QAbstractSpinBox& box) { AlignAtReadingSide(box); }

QSize TFittingEdit::sizeHint() const {
    // The frame and the text margins, as QLineEdit counts them, around the text and a cursor's width.
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins() + contentsMargins();
    const int text = fontMetrics().horizontalAdvance(this->text()) + 2 * 2 + margins.left() + margins.right() + 2;
    const QSize framed = style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, 0), this);
    return {std::max(designWidth_, framed.width()), QLineEdit::sizeHint().height()};
}

QSize TFittingEdit::minimumSizeHint() const { return sizeHint(); }

}  // namespace stampwright
