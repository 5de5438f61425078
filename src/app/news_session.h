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
#include <future>

#include "news/news_document.h"
#include "news/row_search.h"
#include "news/stamp_merge.h"
#include "time/time_zone.h"
#include "app/background.h"
#include "app/edit_history.h"
#include "app/job_result.h"
#include "app/server_copy.h"

namespace stampwright {

enum class TStepKind { Edit, Undo, Redo };

// One news file being worked on: the document with its rows, the history of
// its edits and the search over its rows, owned together in the order their
// lifetimes need (the search and a running load go first, the rows last).
// Views follow it through its signals; no caller has to clear the history or
// stop the search to protect memory.
//
// Its file work (load, save, and settling a cut-short save's copy) are jobs:
// each starts through one call that says whether it started, tells its
// progress, and ends with one jobFinished. While a job runs it reads the rows,
// so nothing may change them, their history or their file: such a change is
// refused (an assertion in a debug build), as is one from another thread.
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
    // False when it did not start: other file work runs.
    bool StartLoad(const QString& path, const RegionalSettings& settings, int currentYear,
                   const std::string& zoneSetting = "UTC");
    // The last load found the copy that a save cut short left (see HasInterruptedSave).
    bool InterruptedSaveLeft() const { return interruptedSave_; }
    // Why the last load's list is in UTC rather than the zone asked for.
    const std::optional<TimeZoneError>& ZoneProblem() const { return zoneProblem_; }
    // Shows every date in the zone at once; the stamps stay.
    void SetZone(const TimeZone& zone);
    // Stops a running load at once: the list stays as it was, and jobFinished
    // says so (Stopped). Its thread ends on its own, and what it read is dropped.
    void CancelLoad();
    bool Loading() const { return work_ == Work::Loading; }

    // The user's date changes since the file was last read or saved here.
    std::vector<StampChange> MyChanges() const { return NetStampChanges(Items(), savedStamps_); }
    // Decides the changes that do not carry over by themselves: a choice for
    // each, or none to leave the list as it is.
    using ResolveConflicts = std::function<std::optional<std::vector<MergeChoice>>(const std::vector<MergeConflict>&)>;
    // Reads the list's file again (a server's: fetched as a load does) on a
    // thread of its own and gives it the user's date changes (see PlanMerge).
    // resolve is asked here once it has been read, when any change conflicts.
    // The merged rows then replace the list, unsaved, with one step in the
    // history that takes them back to the file as read. A file read only in
    // part fails, naming its line; Cancel in resolve is Declined; CancelMerge,
    // Stopped; either way the list stays. False when it did not start.
    // plan, when given, finds other changes than the user's in the file as
    // read (on the merge's thread): a journal's left by an earlier run.
    using PlanChanges = std::function<MergePlan(TNewsDocument::LoadedFile&& now)>;
    bool StartMerge(ResolveConflicts resolve, PlanChanges plan = {});
    void CancelMerge();
    bool Merging() const { return work_ == Work::Merging; }
    // Reading or writing the rows' file: nothing may change the rows meanwhile.
    bool Busy() const { return work_ != Work::None; }

    // The questions a save asks on this thread while its own waits for the answer.
    struct SaveQuestions {
        // The file changed (or, removed true, went) since it was read or saved here: write anyway?
        std::function<bool(bool removed)> overwrite;
        // The previous version cannot be kept as the backup: save anyway?
        AskSaveWithoutBackup withoutBackup;
    };
    // Writes the rows to path (the document's own or another, which then
    // becomes its own) on a thread of its own; see SaveNewsFile. When path is
    // the document's own file, a change made to it by someone else since is
    // asked about first. jobFinished tells the outcome (a question answered
    // no: Declined); once done, LastSave() tells how, and the history is
    // marked saved. False when it did not start: other file work runs.
    bool StartSave(const QString& path, SaveQuestions questions);
    // The report of the last save that was done.
    const std::optional<SaveReport>& LastSave() const { return lastSave_; }
    // Stops a running save where it still can: before the new text is in the
    // file's place (its point of no return). True when asked; jobFinished
    // says how it ended: Stopped, or done with a warning when it came too late.
    bool CancelSave();
    bool Saving() const { return work_ == Work::Saving; }

    // The copy of the previous text that a save cut short left beside path
    // (see InterruptedSaveLeft): written back into the file (putBack) or
    // removed, on a thread of its own, as file work like a save; for a file on
    // a server, there (SettleServerLeftCopy). The rows stay as they are;
    // jobFinished tells the outcome. False when it did not start.
    bool StartSettle(const QString& path, bool putBack);
    bool Settling() const { return work_ == Work::Settling; }

    // How files on servers are reached (see IsServerPath): a path that is an
    // address is read from and saved back to the server through a local copy.
    void SetServerAccess(TServerAccess access) { server_ = std::move(access); }
    const TServerAccess& ServerAccess() const { return server_; }
    // What the server's file was when the list was last read from or saved to it.
    const remote::FileState* ServerState() const { return serverCopy_ ? &serverCopy_->state : nullptr; }
    // The local copy of the server's file the rows were read from or saved to, if any.
    const std::optional<TServerCopy>& ServerCopy() const { return serverCopy_; }
    // Lets the tests stand in for the clients, or set them up; none: the real ones.
    void SetClientMaker(std::function<std::unique_ptr<remote::Client>(remote::Protocol)> make) {
        server_.makeClient = make ? std::move(make) : TServerAccess().makeClient;
    }

    // Lets the tests stand in for the file system's reading.
    using Reader = std::function<TNewsDocument::LoadedFile(const QString& path, const RegionalSettings& settings,
                                                           int currentYear, const TNewsDocument::LoadProgress& progress)>;
    void SetReader(Reader reader);

    // Runs a change of the document that may alter its rows' texts and order;
    // views keep their selection on the same rows.
    template <typename Change>
    auto Rearrange(Change&& change) {
        RequireIdle();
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
    // All the history keeps: its steps' records and texts.
    std::size_t HistoryBytes() const { return history_.Bytes(); }
    std::size_t HistoryCount() const { return history_.Count(); }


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
    // A step was pushed, undone or redone (record: the step's), once the
    // rows and the history stand after it.
    void stepMade(const stampwright::EditRecord& record, stampwright::TStepKind kind);
    // A job's progress, at most about 30 a second.
    void jobProgress(stampwright::TJobStage stage, std::uint64_t done, std::uint64_t total);
    // A job ended. A load that is done has put its list in place (with a
    // warning: the line it stopped reading at is the error); one that did
    // not end so left the list as it was. A settling that failed left the copy.
    void jobFinished(stampwright::TFileWork work, const stampwright::TJobResult& result);

public:
    struct LoadResult;
    struct SaveResult;
    struct ReadRequest;
    struct MergeResult;

private:
    enum class Work { None, Loading, Saving, Settling, Merging };
    // Throws std::logic_error (asserts in a debug build) while a job reads
    // the rows, or when called from another thread than this object's.
    void RequireIdle() const;
    void Finish(TFileWork work, const TJobResult& result);
    void FinishLoad(std::uint64_t serial, const std::shared_ptr<LoadResult>& result, std::exception_ptr error);
    // The file's reading, as loads and merges do it, on the worker's thread.
    static std::shared_ptr<LoadResult> ReadInBackground(ReadRequest& request);
    // What a read of path needs, with its progress told as the job serial's.
    ReadRequest RequestFor(const QString& path, std::uint64_t serial);
    void FinishMerge(std::uint64_t serial, const std::shared_ptr<MergeResult>& result, std::exception_ptr error,
                     const ResolveConflicts& resolve);
    void FinishSave(std::uint64_t serial, const QString& path, const std::shared_ptr<SaveResult>& result,
                    std::exception_ptr error);
    // Ends the running work; what its thread reports afterwards is dropped.
    void EndWork();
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
    // Brings the workers' reports back; they are dropped once it has gone.
    TBackground background_;
    Reader reader_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    Work work_ = Work::None;
    bool interruptedSave_ = false;
    bool settlingPutBack_ = false;
    std::optional<SaveReport> lastSave_;
    // The stamps the last save wrote where they differ from the rows' own.
    SavedStamps savedStamps_;
    std::uint64_t serial_ = 0;
    // A save reads the rows: it ends before they go.
    std::shared_ptr<std::promise<void>> saveEnded_;
    std::shared_future<void> saveWait_;
    std::optional<TimeZoneError> zoneProblem_;
    TServerAccess server_;
    // The local copy of the server's file the rows were read from or saved to.
    std::optional<TServerCopy> serverCopy_;
    // Replaces the copy, dropping the old one's folder off this thread.
    void KeepServerCopy(std::optional<TServerCopy> copy);
    void DropServerCopy(const TServerCopy& copy);
};

}  // namespace stampwright
