#pragma once
#include <QMetaObject>
#include <QObject>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <deque>
#include <mutex>
#include <utility>

namespace stampwright {

// Runs work on threads of their own and brings each result back to the
// thread this object lives on, unless the object has gone meanwhile: then the
// result is dropped on the worker's thread. Nothing here waits for a worker,
// so a worker stuck in a file system that never answers holds up no one.
// This is how every thread of the window's hands it a result.
class TBackground : public QObject {
    Q_OBJECT
public:
    explicit TBackground(QObject* parent = nullptr);
    ~TBackground() override;

    // Starts a thread for a piece of work. What starts it; a test may put one in
    // that fails, as the system's does when it is out of threads.
    using Starter = std::function<void(std::function<void()> work)>;
    static void SetStarter(Starter starter);
    // Waits, at exit and once the window has gone, until every thread started
    // here has ended, for at most limit: true when they have.
    static bool WaitForThreads(std::chrono::milliseconds limit);

    // Runs work() on a thread of its own; done(result, error) then runs on this
    // object's thread with what it returned, or the exception that left it (a
    // thread that could not start included; then done runs from the event loop).
    template <typename Work, typename Done>
    void Run(Work work, Done done) {
        using Result = decltype(work());
        auto report = std::make_shared<Report<Result>>();
        Start(
            [report, work = std::move(work)]() mutable {
                try {
                    report->result = work();
                } catch (...) {
                    report->error = std::current_exception();
                }
            },
            [report, done = std::move(done)](std::exception_ptr startError) mutable {
                if (startError) report->error = startError;
                done(std::move(report->result), report->error);
            });
    }

    // Runs call on this object's thread from the event loop, unless the object
    // has gone by then. Any thread may ask; false when it has gone already.
    bool Post(std::function<void()> call) const;
    // Drops every result and call still to come, as if this object had gone:
    // a worker waiting for a call's answer is then answered by its promise breaking.
    void Close();
    // The same, for a worker to keep: it outlives this object safely.
    using Poster = std::function<bool(std::function<void()>)>;
    Poster MakePoster() const {
        return [gate = gate_](std::function<void()> call) { return PostThrough(gate, std::move(call)); };
    }

private:
    template <typename Result>
    struct Report {
        Result result{};
        std::exception_ptr error;
    };
    struct Gate {
        std::mutex mutex;
        const TBackground* owner = nullptr;
        std::deque<std::function<void()>> calls;
        bool drainPosted = false;
    };
    // Runs the oldest call waiting, one an event, as a queued call each would.
    Q_INVOKABLE void Drain();
    // finish runs on this object's thread, given why the thread could not start.
    void Start(std::function<void()> work, std::function<void(std::exception_ptr)> finish);
    static bool PostThrough(const std::shared_ptr<Gate>& gate, std::function<void()> call);

    std::shared_ptr<Gate> gate_;
};

}  // namespace stampwright
