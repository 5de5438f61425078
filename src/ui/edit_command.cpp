#include "ui/edit_command.h"

namespace stampwright {

TEditCommand::TEditCommand(TArticleModel& model, EditRecord record, const QString& text, ShowRow show)
    : QUndoCommand(text), model_(model), record_(std::move(record)), show_(std::move(show)) {}

void TEditCommand::undo() {
    model_.Rearrange([&](TNewsDocument& document) { document.Revert(record_); });
    done_ = false;
    if (show_ && !record_.rows.empty()) show_(record_.rows.front().before);
}

void TEditCommand::redo() {
    if (done_) return;  // pushing a command redoes it, and this one is done already
    model_.Rearrange([&](TNewsDocument& document) { document.Reapply(record_); });
    done_ = true;
    if (show_ && !record_.rows.empty()) show_(record_.rows.front().after);
}

}  // namespace stampwright
