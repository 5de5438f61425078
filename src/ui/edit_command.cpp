/*
 * Takes one recorded change of the document back or makes it again, inside the session's
 * Rearrange, then hands the callback the places of the changed rows. done_ tells which of the two
 * is possible and changes only after a replay succeeds. Drop leaves a command that does neither.
 */
#include "ui/edit_command.h"

#include "ui/news_session.h"

namespace stampwright {

TEditCommand::TEditCommand(TNewsSession& session, EditRecord record, const QString& text, ShowRows show)
    : QUndoCommand(text), session_(session), record_(std::move(record)), show_(std::move(show)) {}

void TEditCommand::undo() {
    if (!done_ || dropped_) return;
    try {
        session_.Rearrange([&](TNewsDocument& document) { document.Revert(record_); });
    } catch (...) {
        failure_ = std::current_exception();
        return;
    }
    done_ = false;
    Show(true);
}

void TEditCommand::redo() {
    if (done_ || dropped_) return;  // pushing a command redoes it, and this one is done already
    try {
        session_.Rearrange([&](TNewsDocument& document) { document.Reapply(record_); });
    } catch (...) {
        failure_ = std::current_exception();
        return;
    }
    done_ = true;
    Show(false);
}

void TEditCommand::Drop() {
    dropped_ = true;
    record_ = EditRecord{};
    show_ = nullptr;
}

void TEditCommand::Show(bool undone) const {
    if (!show_ || record_.rows.empty()) return;
    RowIndexes rows;
    rows.reserve(record_.rows.size());
    // A row that moved from 3 to 7 is shown at 3 after undo and at 7 after redo.
    for (const RowChange& row : record_.rows) rows.push_back(undone ? row.before : row.after);
    show_(std::move(rows));
}

}  // namespace stampwright
