#pragma once
#include <QUndoCommand>

#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "news/edit_record.h"

namespace stampwright {

class TNewsSession;

// One change of the document on the undo stack. The change has already been
// made when the command is pushed; undo and redo replay its record and show
// the rows it changed where they then stand. A replay that fails changes
// nothing and keeps its error for TakeFailure: the stack, which cannot be told
// of a failure, has then stepped past a change still in force, and must be
// set back, which asks this command to do nothing again.
class TEditCommand : public QUndoCommand {
public:
    using ShowRows = std::function<void(RowIndexes rows)>;
    TEditCommand(TNewsSession& session, EditRecord record, const QString& text, ShowRows show);
    void undo() override;
    void redo() override;
    std::exception_ptr TakeFailure() const { return std::exchange(failure_, nullptr); }

    // What the command holds in memory.
    std::size_t Bytes() const { return sizeof(*this) + record_.Bytes(); }
    // Gives up the record, for the history's budget: the step can then no
    // longer be taken back or made again.
    void Drop();
    bool Dropped() const { return dropped_; }

private:
    void Show(bool undone) const;

    TNewsSession& session_;
    EditRecord record_;
    ShowRows show_;
    bool done_ = true;
    bool dropped_ = false;
    mutable std::exception_ptr failure_;
};

}  // namespace stampwright
