#include "app/background.h"

#include <QCoreApplication>

#include <condition_variable>
#include <thread>

namespace stampwright {

namespace {

// The threads started here that have yet to end. Never destroyed: a thread
// still stuck at exit may count itself out after static objects have gone.
struct Threads {
    std::mutex mutex;
    std::condition_variable ended;
    std::size_t running = 0;
};
Threads& OurThreads() {
    static Threads* const threads = new Threads;
    return *threads;
}
void CountEnded() {
    Threads& threads = OurThreads();
    {
        const std::lock_guard lock(threads.mutex);
        --threads.running;
    }
    threads.ended.notify_all();
}

void StartThread(std::function<void()> work) {
    {
        const std::lock_guard lock(OurThreads().mutex);
        ++OurThreads().running;
    }
    try {
        std::thread([work = std::move(work)]() mutable {
            // An exception out of a thread ends the program.
            try {
                work();
            } catch (...) {
            }
            work = nullptr;  // what it holds goes before the thread counts as ended
            CountEnded();
        }).detach();
    } catch (...) {
        CountEnded();
        throw;
    }
}

TBackground::Starter& CurrentStarter() {
    static TBackground::Starter starter = StartThread;
    return starter;
}

}  // namespace

TBackground::TBackground(QObject* parent) : QObject(parent), gate_(std::make_shared<Gate>()) { gate_->owner = this; }

TBackground::~TBackground() { Close(); }

void TBackground::Close() {
    std::deque<std::function<void()>> dropped;
    {
        // Only as long as a worker takes to post an event: never a file's wait.
        const std::lock_guard<std::mutex> lock(gate_->mutex);
        gate_->owner = nullptr;
        dropped.swap(gate_->calls);
    }
    QCoreApplication::removePostedEvents(this);
}

void TBackground::SetStarter(Starter starter) { CurrentStarter() = starter ? std::move(starter) : StartThread; }

bool TBackground::WaitForThreads(std::chrono::milliseconds limit) {
    Threads& threads = OurThreads();
    std::unique_lock lock(threads.mutex);
    return threads.ended.wait_for(lock, limit, [&] { return threads.running == 0; });
}

bool TBackground::Post(std::function<void()> call) const {
    return PostThrough(gate_, std::move(call));
}

bool TBackground::PostThrough(const std::shared_ptr<Gate>& gate, std::function<void()> call) {
    const std::lock_guard<std::mutex> lock(gate->mutex);
    if (!gate->owner) return false;
    // The call waits in a queue of ours, under our lock, which the receiving
    // end takes too: what the worker wrote before posting is then seen there,
    // also by a race checker that cannot see into Qt's own queue. Qt carries
    // only a wake-up, made and read inside Qt. Events still queued for an
    // object that goes are dropped with it.
    gate->calls.push_back(std::move(call));
    if (!gate->drainPosted) {
        gate->drainPosted = true;
        QMetaObject::invokeMethod(const_cast<TBackground*>(gate->owner), "Drain", Qt::QueuedConnection);
    }
    return true;
}

void TBackground::Drain() {
    std::function<void()> call;
    {
        const std::lock_guard<std::mutex> lock(gate_->mutex);
        if (!gate_->owner || gate_->calls.empty()) {
            gate_->drainPosted = false;
            return;
        }
        call = std::move(gate_->calls.front());
        gate_->calls.pop_front();
        // The next waits for an event of its own, so that a dialog this call opens still lets it run.
        if (gate_->calls.empty())
            gate_->drainPosted = false;
        else
            QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    }
    call();
}

void TBackground::Start(std::function<void()> work, std::function<void(std::exception_ptr)> finish) {
    auto job = [gate = gate_, work = std::move(work), finish]() mutable {
        work();
        try {
            PostThrough(gate, [finish = std::move(finish)]() mutable { finish(nullptr); });
        } catch (...) {
            // Out of memory for the call: the result is dropped, as if the window had gone.
        }
    };
    try {
        CurrentStarter()(std::move(job));
    } catch (...) {
        // Told as the work's own failure, from the event loop as a result would be.
        Post([finish = std::move(finish), error = std::current_exception()]() mutable { finish(error); });
    }
}

}  // namespace stampwright
