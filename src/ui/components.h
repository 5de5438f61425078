#pragma once
#include <QLabel>
#include <QStatusBar>
#include <QTableView>

#include "ui/article_model.h"
#include "ui/dialogs.h"

namespace stampwright {

// The file-open dialog: remembers the last chosen path as its next proposal.
class TOpenDialog : public QObject {
public:
    TOpenDialog(TDialogs& dialogs, QWidget* owner);
    QString FileName() const { return fileName_; }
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

private:
    QLabel* panel0_;
    QLabel* panel1_;
};

// The report-style article list over its model.
class TListView : public QTableView {
    Q_OBJECT
public:
    explicit TListView(QWidget* parent);
    TArticleModel& Model() { return model_; }
    const TListItems& Items() const { return model_.Items(); }
    int SelectedRow() const;  // -1 when no row is selected

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TArticleModel model_;
};

}  // namespace stampwright
