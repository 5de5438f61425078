#include "ui/components.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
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
// Panel 0: 160 pixels wide, and wider whenever its text needs it.
class TCountPanel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return AtLeast160(QLabel::sizeHint()); }
    QSize minimumSizeHint() const override { return AtLeast160(QLabel::minimumSizeHint()); }

private:
    static QSize AtLeast160(QSize s) { return {std::max(160, s.width()), s.height()}; }
};
}  // namespace

TStatusBar::TStatusBar(QWidget* parent)
    : QStatusBar(parent), panel0_(new TCountPanel(this)), panel1_(new QLabel(this)) {
    for (QLabel* panel : {panel0_, panel1_}) {
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
    }
    panel1_->setMinimumWidth(1);  // the credit line gives way to the count
    addWidget(panel0_);
    addWidget(panel1_, 1);
    setSizeGripEnabled(true);
}

void TStatusBar::SetCountText(const QString& text) {
    panel0_->setText(text);  // posts NameChanged while the panel is named by its text
    // Named by its text from now on; clearing the first name posts NameChanged too.
    if (!panel0_->accessibleName().isEmpty()) panel0_->setAccessibleName(QString());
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
        const bool shortened = shown.endsWith(QChar(0x2026)) && index.data(Qt::ToolTipRole).toString() != shown;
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

TPathLabel::TPathLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    parent->installEventFilter(this);
}

void TPathLabel::setText(const QString& text) {
    QLabel::setText(text);
    setToolTip(text);
    FitToParent();
}

void TPathLabel::FitToParent() {
    // From its place to the strip's right edge, and no wider than its text.
    const int room = parentWidget()->width() - x() - 8;
    resize(std::max(0, std::min(room, fontMetrics().horizontalAdvance(text()) + 2)), sizeHint().height());
    update();
}

void TPathLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A path reads left to right in a right-to-left window too.
    const int direction = text().isRightToLeft() ? 0 : Qt::TextForceLeftToRight;
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | direction,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
}

bool TPathLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) FitToParent();
    return QLabel::eventFilter(watched, event);
}

}  // namespace stampwright
