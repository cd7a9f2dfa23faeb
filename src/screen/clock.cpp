/*
 * Anchors the clock once at the local time of day, in seconds, and then adds the steady clock's
 * elapsed time to it, so readings keep rising past midnight and ignore changes to the wall clock.
 * A wait subtracts the anchor again to turn a reading back into a steady time point.
 */
#include "screen/clock.hpp"

#include <ctime>

namespace dk::screen {

namespace {
double local_seconds_since_midnight() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r works on whole seconds only, so the part of now past t is added separately as
    // the fraction.
    localtime_r(&t, &local);
    const auto whole = std::chrono::system_clock::from_time_t(t);
    const double fraction = std::chrono::duration<double>(now - whole).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}
}  // namespace

SteadyClock::SteadyClock() : anchor_(local_seconds_since_midnight()), start_(std::chrono::steady_clock::now()) {}

double SteadyClock::now() {
    return anchor_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SteadyClock::wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::optional<double> until,
                       const std::function<bool()>& wake) {
    if (!until) {
        cv.wait(lock, wake);
        return;
    }
    // With anchor 3600 and until 3602.5, the deadline is start_ plus 2.5 seconds of steady time.
    const auto due = start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(*until - anchor_));
    cv.wait_until(lock, due, wake);
}

}  // namespace dk::screen
