#pragma once
#include <QObject>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "news/news_document.h"
#include "news/row_search.h"
#include "time/time_zone.h"
#include "ui/edit_history.h"

namespace stampwright {

// One news file being worked on: the document with its rows, the history of
// its edits and the search over its rows, owned together in the order their
// lifetimes need (the search and a running load go first, the rows last).
// Views follow it through its signals; no caller has to clear the history or
// stop the search to protect memory.
class TNewsSession : public QObject {
    Q_OBJECT
public:
    explicit TNewsSession(QObject* parent = nullptr);
    ~TNewsSession() override;

    const TNewsDocument& Document() const { return document_; }
    const TListItems& Items() const { return document_.Items(); }
    const QString& Path() const { return document_.Path(); }
    // Changed only by the session: Push, Step, and loads and saves.
    const TEditHistory& History() const { return history_; }
    // Stopped by the session before its rows change, and forgotten before they go.
    RowSearch& Search() { return search_; }

    // Empties the list, its history and its search; the path stays.
    void Clear();
    // Reads a file on a thread of its own; the list stays as it is until the
    // file has been read, and then takes its place at once (loadFinished).
    // Its dates are shown in the zone that zoneSetting names (see
    // TimeZone::FromSetting), found on that thread too, since it may read the
    // zone's file; a zone that cannot be had gives UTC, and ZoneProblem says why.
    void StartLoad(const QString& path, const RegionalSettings& settings, int currentYear,
                   const std::string& zoneSetting = "UTC");
    // Why the last load's list is in UTC rather than the zone asked for.
    const std::optional<TimeZoneError>& ZoneProblem() const { return zoneProblem_; }
    // Shows every date in the zone at once; the stamps stay.
    void SetZone(const TimeZone& zone);
    // Stops a running load: the list stays as it was, and loadFinished says so.
    void CancelLoad();
    bool Loading() const { return loading_; }

    // Runs a change of the document that may alter its rows' texts and order;
    // views keep their selection on the same rows.
    template <typename Change>
    auto Rearrange(Change&& change) {
        struct Scope {
            TNewsSession& s;
            explicit Scope(TNewsSession& session) : s(session) {
                s.search_.Stop();  // it reads the rows
                emit s.rowsAboutToBeRearranged();
            }
            ~Scope() { emit s.rowsRearranged(); }
        } scope(*this);
        return change(document_);
    }

    // Puts a change that has been made on the history as one step.
    // The change has been made; show is told the rows each replay changes.
    using ShowRows = TEditHistory::ShowRows;
    void Push(EditRecord&& record, const QString& text, ShowRows show = {});
    // Undo (back) or redo one step; a step that fails leaves the rows and the
    // history where they were and throws its error.
    void Step(bool back);
    bool CanUndo() const { return history_.Undoable() != nullptr; }
    bool CanRedo() const { return history_.Redoable() != nullptr; }
    // The names of the steps undo and redo would take; empty when none.
    QString UndoText() const;
    QString RedoText() const;
    // The rows are as last loaded or saved (see cleanChanged).
    bool IsClean() const { return history_.IsClean(); }

    // The bytes the history may keep; past them its oldest steps go, though
    // never the latest one.
    void SetHistoryBudget(std::size_t bytes);
    std::size_t HistoryBudget() const { return history_.Budget(); }
    // All the history keeps: its steps' records and texts.
    std::size_t HistoryBytes() const { return history_.Bytes(); }
    std::size_t HistoryCount() const { return history_.Count(); }

    // See TNewsDocument::SaveAs; the history marks the state saved.
    std::optional<SaveReport> SaveAs(const QString& path, const AskSaveWithoutBackup& ask);

    static constexpr std::size_t kDefaultHistoryBudget = std::size_t{64} << 20;

signals:
    void rowsAboutToBeReplaced();
    void rowsReplaced();
    void rowsAboutToBeRearranged();
    void rowsRearranged();
    void pathChanged(const QString& path);
    // Whether undo or redo can act, or what they would say, changed.
    void historyChanged();
    // The rows came to be, or stopped being, as last loaded or saved.
    void cleanChanged(bool clean);
    // bytes read of size; then rows made (size 0).
    void loadProgress(std::size_t done, std::size_t size);
    // The load ended: adopted false when it was cancelled; error holds what stopped it.
    void loadFinished(bool adopted, std::exception_ptr error);

public:
    struct LoadResult;

signals:
    // From the loading thread to this one, queued: Qt copies the arguments,
    // so nothing of the thread's is touched here or freed there. serial tells
    // which load it was, so that a stopped load's reports are dropped.
    void loaderProgressed(std::uint64_t serial, std::size_t done, std::size_t size, QPrivateSignal);
    void loaderFinished(std::uint64_t serial, std::shared_ptr<TNewsSession::LoadResult> result, QPrivateSignal);

private:
    void FinishLoad(std::uint64_t serial, const std::shared_ptr<LoadResult>& result);
    void JoinLoad();
    // Puts other rows, or none, in place of the list's: the search and the
    // history of the rows that go go with them, and the views are told.
    void ReplaceRows(const std::function<void()>& replace);
    // Runs a change of the history, then tells what it changed.
    void ChangeHistory(const std::function<void(TEditHistory&)>& change);
    // The rows as they are now are saved.
    void MarkClean();

    // Declared first, destroyed last: everything below reads it.
    TNewsDocument document_;
    TEditHistory history_{kDefaultHistoryBudget};
    RowSearch search_;
    std::thread loader_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    bool loading_ = false;
    std::uint64_t loadSerial_ = 0;
    std::optional<TimeZoneError> zoneProblem_;
};

}  // namespace stampwright
