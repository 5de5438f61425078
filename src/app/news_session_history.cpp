// The session's history: the steps it keeps of the edits made to its rows,
// and their replay.
#include "app/news_session.h"

namespace stampwright {

// Takes the clean state before the change and compares it afterwards, so cleanChanged goes out
// only when that state flips, while historyChanged goes out after each change, and first.
void TNewsSession::ChangeHistory(const std::function<void(TEditHistory&)>& change) {
    const bool wasClean = history_.IsClean();
    change(history_);
    emit historyChanged();
    if (history_.IsClean() != wasClean) emit cleanChanged(history_.IsClean());
}

void TNewsSession::Push(EditRecord&& record, const QString& text, ShowRows show) {
    RequireIdle();
    ChangeHistory([&](TEditHistory& history) {
        history.Push(TEditHistory::Step{std::move(record), text, std::move(show)});
    });
    // The record was moved into the history above, so it is read back from there, as the step an
    // undo would take next.
    emit stepMade(history_.Undoable()->record, TStepKind::Edit);
}

QString TNewsSession::UndoText() const {
    const TEditHistory::Step* step = history_.Undoable();
    return step ? step->text : QString();
}

QString TNewsSession::RedoText() const {
    const TEditHistory::Step* step = history_.Redoable();
    return step ? step->text : QString();
}

void TNewsSession::Step(bool back) {
    const TEditHistory::Step* step = back ? history_.Undoable() : history_.Redoable();
    if (!step) return;
    // A replay that throws has changed nothing: the history stays where it is.
    Rearrange([&](TNewsDocument& document) {
        back ? document.Revert(step->record) : document.Reapply(step->record);
    });
    if (step->show && !step->record.rows.empty()) {
        RowIndexes rows;
        rows.reserve(step->record.rows.size());
        // A row the edit moved from 2 to 5 is shown at 2 after an undo and at 5 after a redo.
        for (const RowChange& row : step->record.rows) rows.push_back(back ? row.before : row.after);
        step->show(std::move(rows));
    }
    // The history moves only once the rows are replayed and shown. step is read again below, so
    // the move must leave the step it points to in place.
    ChangeHistory([&](TEditHistory& history) { back ? history.MoveBack() : history.MoveForward(); });
    emit stepMade(step->record, back ? TStepKind::Undo : TStepKind::Redo);
}

void TNewsSession::SetHistoryBudget(std::size_t bytes) {
    ChangeHistory([&](TEditHistory& history) { history.SetBudget(bytes); });
}

void TNewsSession::MarkClean() {
    ChangeHistory([](TEditHistory& history) { history.MarkClean(); });
}

}  // namespace stampwright
