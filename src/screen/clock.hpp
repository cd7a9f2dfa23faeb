#pragma once
// The one source of time. Seconds since local midnight at start-up, moving monotonically on:
// it never jumps when the wall clock changes and does not fall back to 0 at midnight.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace dk::screen {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() = 0;
    // Blocks the program thread, `lock` held on entry and exit, until `wake()` holds, `until`
    // (a reading of now()) has passed, or another reason to look again; callers re-check.
    // `key_events_waiting` counts the queued key events still to be worked off; the real clock
    // ignores it, the test clock uses it to let the program catch up without the test's turn.
    virtual void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::optional<double> until,
                      std::size_t key_events_waiting, const std::function<bool()>& wake) = 0;
};

// The real clock: monotonic, anchored at the local time of day when it was made.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    double now() override;
    void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::optional<double> until,
              std::size_t key_events_waiting, const std::function<bool()>& wake) override;

private:
    double anchor_;  // local seconds since midnight at start
    std::chrono::steady_clock::time_point start_;
};

}  // namespace dk::screen
