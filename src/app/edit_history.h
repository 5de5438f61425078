#pragma once
#include <QString>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

#include "news/edit_record.h"

namespace stampwright {

// The edits that can be taken back and made again, as records of changes
// already made. It only keeps them and where the document stands among them:
// replaying a step is the session's, which moves the history once the replay
// has succeeded.
//
// States are numbered by the steps done to reach them: 0 before the oldest
// step kept, Count() after the newest. Past its budget of bytes the history
// forgets its oldest steps that are done, never the newest one; a state that
// goes with them can no longer be clean.
class TEditHistory {
public:
    // Shows the rows a replay changed, where they then stand.
    using ShowRows = std::function<void(RowIndexes rows)>;
    struct Step {
        EditRecord record;
        QString text;  // as the Undo and Redo commands name it
        ShowRows show;
    };

    explicit TEditHistory(std::size_t budget) : budget_(budget) {}

    // A change that has been made: the steps that could be made again go,
    // then the oldest ones while over the budget.
    void Push(Step step);
    // The step undo (redo) would replay; null when there is none.
    const Step* Undoable() const { return index_ > 0 ? &steps_[index_ - 1] : nullptr; }
    const Step* Redoable() const { return index_ < steps_.size() ? &steps_[index_] : nullptr; }
    // After the replay of Undoable (Redoable) has succeeded.
    void MoveBack();
    void MoveForward();

    // Whether the document is as it was when last marked clean (loaded or saved).
    bool IsClean() const { return clean_ == index_; }
    void MarkClean() { clean_ = index_; }
    // The steps between the clean state and now, undone ones too; none once
    // the clean state is forgotten.
    std::optional<std::size_t> StepsFromClean() const {
        if (!clean_) return std::nullopt;
        return *clean_ > index_ ? *clean_ - index_ : index_ - *clean_;
    }
    // No steps, and clean.
    void Clear();

    void SetBudget(std::size_t bytes);
    std::size_t Budget() const { return budget_; }
    // All the history keeps in memory: its steps with their records and texts.
    std::size_t Bytes() const { return bytes_; }
    std::size_t Count() const { return steps_.size(); }
    std::size_t Index() const { return index_; }

private:
    static std::size_t BytesOf(const Step& step);
    void KeepBudget();

    std::deque<Step> steps_;
    std::size_t index_ = 0;
    std::optional<std::size_t> clean_ = 0;  // none once that state is forgotten
    std::size_t bytes_ = 0;
    std::size_t budget_;
};

}  // namespace stampwright
