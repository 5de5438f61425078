#pragma once
#include <QLabel>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include <vector>

#include "ui/article_model.h"
#include "ui/dialogs.h"

namespace stampwright {

// The file-open dialog: remembers the last chosen path as its next proposal.
class TOpenDialog : public QObject {
public:
    TOpenDialog(TDialogs& dialogs, QWidget* owner);
    QString FileName() const { return fileName_; }
    void SetFileName(const QString& path) { fileName_ = path; }
    bool Execute();

private:
    TDialogs& dialogs_;
    QWidget* owner_;
    QString fileName_ = QStringLiteral("news.txt");
};

// A status bar of two panels: panel 0 of fixed width, panel 1 the rest.
class TShortenedLabel;

class TStatusBar : public QStatusBar {
public:
    explicit TStatusBar(QWidget* parent);
    QLabel* Panels(int index) const;
    // Panel 0's text (the count, a load's progress); a screen reader is told
    // of each change through the panel's name, which is its text.
    void SetCountText(const QString& text);
    // A note over the panels until the next one (empty: none), which a screen
    // reader is told of as the bar's description.
    void ShowNote(const QString& text);
    // A note that goes by itself after a few seconds, the panels coming back.
    void ShowPassingNote(const QString& text);

private:
    QLabel* panel0_;
    TShortenedLabel* panel1_;
};

// The report-style article list over its model.
class TListView : public QTableView {
    Q_OBJECT
public:
    TListView(TNewsSession* session, QWidget* parent);
    TArticleModel& Model() { return model_; }
    const TListItems& Items() const { return model_.Items(); }
    // The one row an edit of a single row works on: the current row when it is
    // selected, else the first selected; -1 when no row is selected.
    int SelectedRow() const;
    // Every selected row, in list order.
    RowIndexes SelectedRows() const;
    // Makes a row the selected and current one and scrolls it into view.
    void ShowRow(int row);
    // Selects exactly these rows (any order), makes the first current and shows it.
    void ShowRows(RowIndexes rows);
    // Tells a screen reader that the current row's cell has the focus, as a
    // move within the list does, once Qt has told of the list as a whole
    // taking it; not while the keyboard is elsewhere.
    void TellCurrentCell();

signals:
    void DblClick();
    void EditKey();  // Enter or F2 on the list
    void ContextMenu(const QPoint& globalPos);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    // The context menu asked for from the keyboard: under the selected row.
    void ContextMenuAtSelectedRow();

    TArticleModel model_;
    bool cellToTell_ = false;
};

// A text in one line (a path, the credit line): shortened in the middle
// when its layout gives it less room than its text, rather than widening the
// window, and then shown whole as a tooltip. text() stays the whole text;
// setText makes it the tooltip too, which a path always has.
class TShortenedLabel : public QLabel {
public:
    TShortenedLabel(const QString& text, QWidget* parent);
    void setText(const QString& text);
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A button that asks its layout for its designed width, or for more when its
// text needs it.
class TFittingButton : public QPushButton {
public:
    TFittingButton(const QString& text, int designWidth, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int designWidth_;
};

// A field's text starts at the side the window reads from, whatever the text's own direction.
void AlignAsTheWindowReads(QLineEdit& edit);
void AlignAsTheWindowReads(QAbstractSpinBox& box);

// A one-line edit that asks its layout for its designed width, or for more
// when its text needs it, so that no date is cut in any language or font.
class TFittingEdit : public QLineEdit {
public:
    TFittingEdit(const QString& text, int designWidth, QWidget* parent);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int designWidth_;
};

}  // namespace stampwright
