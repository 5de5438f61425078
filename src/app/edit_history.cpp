#include "app/edit_history.h"

#include <utility>

namespace stampwright {

std::size_t TEditHistory::BytesOf(const Step& step) {
    // The record's own size is inside the step's.
    return sizeof(Step) - sizeof(EditRecord) + step.record.Bytes() +
           static_cast<std::size_t>(step.text.capacity()) * sizeof(QChar);
}

void TEditHistory::Push(Step step) {
    // The steps that could be made again were made from a state that is left now.
    if (clean_ && *clean_ > index_) clean_.reset();
    while (steps_.size() > index_) {
        bytes_ -= BytesOf(steps_.back());
        steps_.pop_back();
    }
    bytes_ += BytesOf(step);
    steps_.push_back(std::move(step));
    ++index_;
    KeepBudget();
}

void TEditHistory::MoveBack() {
    if (index_ > 0) --index_;
}

void TEditHistory::MoveForward() {
    if (index_ < steps_.size()) ++index_;
}

void TEditHistory::Clear() {
    steps_.clear();
    steps_.shrink_to_fit();
    index_ = 0;
    clean_ = 0;
    bytes_ = 0;
}

void TEditHistory::SetBudget(std::size_t bytes) {
    budget_ = bytes;
    KeepBudget();
}

void TEditHistory::KeepBudget() {
    // Only steps that are done go: without the oldest step to redo, none of
    // the later ones could be made again. The steps to redo go at the next push.
    while (bytes_ > budget_ && index_ > 0 && steps_.size() > 1) {
        bytes_ -= BytesOf(steps_.front());
        steps_.pop_front();
        --index_;
        if (clean_) clean_ = *clean_ > 0 ? std::optional<std::size_t>(*clean_ - 1) : std::nullopt;
    }
}

}  // namespace stampwright
