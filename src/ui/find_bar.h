#pragma once
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

#include "news/row_search.h"
#include "app/news_session.h"
#include "ui/components.h"

namespace stampwright {

// The bar above the list that finds articles by their date text or tail:
// the count of matching rows follows every keystroke, worked out on other
// threads, and Next and Previous move the list to a match, wrapping round.
class TFindBar : public QWidget {
    Q_OBJECT
public:
    // The bar is a view of the session's search.
    TFindBar(TNewsSession* session, TListView* list, QWidget* parent);

    QLineEdit* FindEdit;
    QPushButton* btnPrevious;
    QPushButton* btnNext;
    QLabel* CountLabel;  // "3 of 41"
    QToolButton* btnClose;

    // Shows the bar with its text selected for typing over.
    void Open();
    // Hides the bar and gives the list the keyboard.
    void Close();
    void FindNext() { Move(true); }
    void FindPrevious() { Move(false); }
    // Whether a count is being worked out.
    bool Searching() const { return searching_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartSearch(bool followTyping);
    void ShowHits(std::uint64_t serial, std::shared_ptr<const SearchHits> hits);
    void SearchFailed(std::uint64_t serial);
    QString CountText() const;
    // Shows the count and tells a screen reader of it.
    void ShowCount();
    void Move(bool forward);
    void RowsChanged();
    void DropHits();

    TNewsSession* session_;
    TListView* list_;
    // Runs the searches and brings their hits here; they are dropped once the bar has gone.
    TBackground* background_;
    std::shared_ptr<const SearchHits> hits_;
    std::uint64_t serial_ = 0;      // of the latest search started
    bool searching_ = false;
    bool followTyping_ = false;
    std::optional<bool> pendingMove_;  // Next (true) or Previous asked before the count was there
};

}  // namespace stampwright
