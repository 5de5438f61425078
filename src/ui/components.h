#pragma once
#include <QLabel>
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
class TStatusBar : public QStatusBar {
public:
    explicit TStatusBar(QWidget* parent);
    QLabel* Panels(int index) const { return index == 0 ? panel0_ : panel1_; }
    // Panel 0's text (the count, a load's progress); a screen reader is told
    // of each change through the panel's name, which is its text.
    void SetCountText(const QString& text);

private:
    QLabel* panel0_;
    QLabel* panel1_;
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

signals:
    void DblClick();
    void EditKey();  // Enter or F2 on the list
    void ContextMenu(const QPoint& globalPos);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override;

private:
    // The context menu asked for from the keyboard: under the selected row.
    void ContextMenuAtSelectedRow();

    TArticleModel model_;
};

// A path shown in one line: shortened in the middle when it does not fit,
// with the whole path as its tooltip. text() stays the whole path.
class TPathLabel : public QLabel {
public:
    TPathLabel(const QString& text, QWidget* parent);
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitToParent();
};

}  // namespace stampwright
