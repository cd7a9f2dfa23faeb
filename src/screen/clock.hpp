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
    virtual void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::optional<double> until,
                      const std::function<bool()>& wake) = 0;
};

// The real clock: monotonic, anchored at the local time of day when it was made.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    double now() override;
    void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::optional<double> until,
              const std::function<bool()>& wake) override;

private:
    double anchor_;  // local seconds since midnight at start
    std::chrono::steady_clock::time_point start_;
};

}  // namespace dk::screen
