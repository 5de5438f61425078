#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "app/job_result.h"

namespace stampwright {

// Passes a worker's progress on at most once an interval, so that a fast
// transfer does not flood the window's thread; what comes between is held
// back, and the last of it is passed on by Flush, or by a report of the end.
// A new stage, or a total newly known, is passed on at once: what was held
// before it is past.
// Copies share one another's count.
class TProgressThrottle {
public:
    using Tell = std::function<void(TJobStage stage, std::uint64_t done, std::uint64_t total)>;
    using Clock = std::chrono::steady_clock;
    // About thirty a second: more than the eye follows.
    static constexpr Clock::duration kInterval = std::chrono::milliseconds(33);

    explicit TProgressThrottle(Tell tell, Clock::duration interval = kInterval)
        : state_(std::make_shared<State>(std::move(tell), interval)) {}

    void operator()(TJobStage stage, std::uint64_t done, std::uint64_t total) const {
        State& s = *state_;
        std::unique_lock lock(s.mutex);
        const Clock::time_point now = Clock::now();
        const bool end = total != 0 && done >= total;
        if (!end && s.told && s.stage == stage && s.total == total && now - *s.told < s.interval) {
            s.held = Report{stage, done, total};
            return;
        }
        s.told = now;
        s.stage = stage;
        s.total = total;
        s.held.reset();
        lock.unlock();
        s.tell(stage, done, total);
    }
    // Passes on what was held back, if anything.
    void Flush() const {
        State& s = *state_;
        std::unique_lock lock(s.mutex);
        if (!s.held) return;
        const Report held = *s.held;
        s.held.reset();
        s.told = Clock::now();
        s.stage = held.stage;
        s.total = held.total;
        lock.unlock();
        s.tell(held.stage, held.done, held.total);
    }

private:
    struct Report {
        TJobStage stage;
        std::uint64_t done, total;
    };
    struct State {
        State(Tell t, Clock::duration i) : tell(std::move(t)), interval(i) {}
        Tell tell;
        Clock::duration interval;
        std::mutex mutex;
        std::optional<Clock::time_point> told;
        TJobStage stage = TJobStage::Reading;  // of the last told
        std::uint64_t total = 0;
        std::optional<Report> held;
    };
    std::shared_ptr<State> state_;
};

}  // namespace stampwright
