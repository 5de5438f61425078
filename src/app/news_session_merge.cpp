// The session's merge: the list's file read again, with the user's date
// changes carried over to it.
#include "app/news_session.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "app/explained_error.h"
#include "app/news_session_read.h"
#include "app/server_copy.h"

namespace stampwright {

// What the worker hands to FinishMerge. plan stays empty when the read brought no file, which
// FinishMerge reports as a stop.
struct TNewsSession::MergeResult {
    std::shared_ptr<LoadResult> read;  // its file moves into plan
    std::optional<MergePlan> plan;
};

// True means only that the merge has begun; its outcome comes later through Finish. False means
// that nothing was started, because the session is busy or its list has no path.
bool TNewsSession::StartMerge(ResolveConflicts resolve, PlanChanges plan) {
    if (Busy() || Path().isEmpty()) return false;
    work_ = Work::Merging;
    const std::uint64_t serial = ++serial_;
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    ReadRequest request = RequestFor(Path(), serial);
    // The file is read with the format and zone of the list now open, so that its dates are
    // understood the same way as those they are merged with.
    const CaptionFormat& format = Items().Format();
    request.settings = format.settings;
    request.currentYear = format.currentYear;
    request.zone = Items().Zone();
    if (!plan) {
        // Only the changed articles are copied: a few texts, never the list.
        plan = [mine = MyChanges()](TNewsDocument::LoadedFile&& now) { return PlanMerge(std::move(now), mine); };
    }
    emit historyChanged();
    background_.Run(
        [request = std::move(request), plan = std::move(plan)]() mutable {
            auto result = std::make_shared<MergeResult>();
            result->read = ReadInBackground(request);
            if (result->read->file) {
                result->plan = plan(std::move(*result->read->file));
                // Moving the file out leaves the optional engaged around an emptied value, so it
                // is reset to say that there is no file here any more.
                result->read->file.reset();
            }
            return result;
        },
        [this, serial, resolve = std::move(resolve)](std::shared_ptr<MergeResult> result, std::exception_ptr error) {
            FinishMerge(serial, result, error, resolve);
        });
    return true;
}

// Reports the stop at once, without waiting for the worker; what the worker brings later is turned
// away at the top of FinishMerge.
void TNewsSession::CancelMerge() {
    if (!Merging()) return;
    EndWork();
    Finish(TFileWork::Merging, TJobResult::Stopped());
}

void TNewsSession::FinishMerge(std::uint64_t serial, const std::shared_ptr<MergeResult>& result,
                               std::exception_ptr error, const ResolveConflicts& resolve) {
    std::optional<TServerCopy> server;
    // swap leaves the result's own optional empty. After a plain move it would still be engaged,
    // and ~LoadResult would still call RemoveServerCopy on it. From here on this method must drop
    // the copy or keep it.
    if (result && result->read) server.swap(result->read->server);
    // The serial tells merges apart: if merge 4 was stopped and merge 5 is running, Merging() is
    // true, but 4 is not 5 and the late result is dropped.
    if (!Merging() || serial != serial_) {  // stopped meanwhile
        if (server) DropServerCopy(*server);
        return;
    }
    EndWork();
    const auto fail = [&](TJobResult outcome) {
        if (server) DropServerCopy(*server);
        Finish(TFileWork::Merging, outcome);
    };
    if (error) {
        // Rethrown only to learn its type: an incomplete read gets an explanation with its line,
        // any other error is passed on as it came.
        try {
            std::rethrow_exception(error);
        } catch (const EMergeIncomplete& e) {
            return fail(TJobResult::Of(std::make_exception_ptr(EExplained(
                QCoreApplication::translate("stampwright::TForm1", "Line %1 of %2 could not be read.")
                    .arg(e.Line())
                    .arg(QFileInfo(Path()).fileName()),
                QCoreApplication::translate("stampwright::TForm1",
                                            "Your changes were not merged: the lines from there on would be lost. "
                                            "Correct that line and merge again.")))));
        } catch (...) {
            return fail(TJobResult::Of(error));
        }
    }
    if (!result || !result->plan) return fail(TJobResult::Stopped());  // the server's work was stopped
    MergePlan& plan = *result->plan;
    std::vector<MergeChoice> choices;
    if (!plan.conflicts.empty()) {
        // With nobody to resolve the conflicts, the merge counts as declined.
        std::optional<std::vector<MergeChoice>> chosen = resolve ? resolve(plan.conflicts) : std::nullopt;
        if (!chosen) return fail(TJobResult::Declined());
        choices = std::move(*chosen);
    }
    EditRecord step;
    try {
        // Done before the session's rows are replaced, so a failure here leaves the open list as
        // it was.
        step = ApplyMerge(plan, choices);
    } catch (...) {
        return fail(TJobResult::Of(std::current_exception()));
    }
    // The last way out through fail is behind us, so the session can take the new copy.
    KeepServerCopy(std::move(server));
    // As after a load: the old list's bytes may be a file's by now.
    std::vector<std::shared_ptr<RowBytes>> old = Items().Buffers();
    ReplaceRows([&] { document_.Adopt(std::move(plan.file)); });
    // plan refers into this optional and must not be used after this line; step is a separate
    // object and stays good.
    result->plan.reset();
    if (!old.empty())
        background_.Run([old = std::move(old)]() mutable { old.clear(); return true; }, [](bool, std::exception_ptr) {});
    savedStamps_.clear();
    // The file as read is clean; the carried-over changes are one step on it.
    if (!step.rows.empty() || !step.orderBefore.empty())
        Push(std::move(step), QCoreApplication::translate("stampwright::TForm1", "Merge my changes"));
    Finish(TFileWork::Merging, TJobResult::Done());
}

}  // namespace stampwright
