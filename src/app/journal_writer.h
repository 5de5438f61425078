#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "app/journal_files.h"

namespace stampwright {

class TBackground;

// The journal's own thread: tasks run one at a time, in the order queued, off
// the window's thread, on threads started through background (so that the
// program's exit waits for the last removal). The queue keeps the journal's
// file between its tasks.
class TJournalWriter {
public:
    using Task = std::function<void(TJournalFile& file)>;
    explicit TJournalWriter(TBackground& background) : background_(background) {}
    // Never waits: a task that throws is dropped with its error.
    void Queue(Task task);

private:
    struct Shared {
        std::mutex mutex;
        std::deque<Task> tasks;
        bool running = false;
        TJournalFile file;  // only the running task touches it
    };
    static void Drain(const std::shared_ptr<Shared>& shared);
    TBackground& background_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace stampwright
