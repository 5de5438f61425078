#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace stampwright {

// Passes a worker's progress on at most once an interval, so that a fast
// transfer does not flood the window's thread; what comes between is held
// back, and the last of it is passed on by Flush, or by a report of the end.
// Copies share one another's count.
class TProgressThrottle {
public:
    using Tell = std::function<void(std::uint64_t done, std::uint64_t total)>;
    using Clock = std::chrono::steady_clock;
    // About thirty a second: more than the eye follows.
    static constexpr Clock::duration kInterval = std::chrono::milliseconds(33);

    explicit TProgressThrottle(Tell tell, Clock::duration interval = kInterval)
        : state_(std::make_shared<State>(std::move(tell), interval)) {}

    void operator()(std::uint64_t done, std::uint64_t total) const {
        State& s = *state_;
        std::unique_lock lock(s.mutex);
        const Clock::time_point now = Clock::now();
        const bool end = total != 0 && done >= total;
        if (!end && s.told && now - *s.told < s.interval) {
            s.held = {done, total};
            return;
        }
        s.told = now;
        s.held.reset();
        lock.unlock();
        s.tell(done, total);
    }
    // Passes on what was held back, if anything.
    void Flush() const {
        State& s = *state_;
        std::unique_lock lock(s.mutex);
        if (!s.held) return;
        const auto [done, total] = *s.held;
        s.held.reset();
        s.told = Clock::now();
        lock.unlock();
        s.tell(done, total);
    }

private:
    struct State {
        State(Tell t, Clock::duration i) : tell(std::move(t)), interval(i) {}
        Tell tell;
        Clock::duration interval;
        std::mutex mutex;
        std::optional<Clock::time_point> told;
        std::optional<std::pair<std::uint64_t, std::uint64_t>> held;
    };
    std::shared_ptr<State> state_;
};

}  // namespace stampwright
