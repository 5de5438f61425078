/*
 * Tasks go into a shared queue, and a call that finds no drain running starts one in the
 * background, which works until the queue is empty.
 */
#include "app/journal_writer.h"

#include <QtGlobal>

#include "app/background.h"

namespace stampwright {

void TJournalWriter::Queue(Task task) {
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->tasks.push_back(std::move(task));
        if (shared_->running) return;
        shared_->running = true;
    }
    background_.Run(
        [shared = shared_] {
            // Works on its own hold of the state, so it may outlast the writer.
            Drain(shared);
            return true;
        },
        [shared = shared_](bool, std::exception_ptr error) {
            // Only a thread that could not start gets here with an error: the next task tries again.
            if (!error) return;
            const std::lock_guard<std::mutex> lock(shared->mutex);
            shared->running = false;
        });
}

void TJournalWriter::Drain(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        Task task;
        {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->tasks.empty()) {
                // Cleared under the lock that found the queue empty, so a task queued right after
                // starts a new drain instead of being stranded.
                shared->running = false;
                return;
            }
            task = std::move(shared->tasks.front());
            shared->tasks.pop_front();
        }
        try {
            // Runs unlocked, so Queue need not wait for the file.
            task(shared->file);
        } catch (const std::exception& e) {
            qWarning("The journal of unsaved changes could not be written: %s", e.what());
        }
    }
}

}  // namespace stampwright
