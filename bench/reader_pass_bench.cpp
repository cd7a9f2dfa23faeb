// One pass of the command reader's edit loop without its pacing: restore the saved page, echo a
// 40-character line, format and print the countdown, read the clock and a key, present the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/headless.hpp"
#include "screen/format.hpp"
#include "screen/runtime.hpp"

namespace {

using namespace dk;

// A clock that stands still and never sleeps.
class StillClock final : public screen::Clock {
public:
    double now() override { return 36000.0; }
    void wait(std::unique_lock<std::mutex>&, std::condition_variable&, std::optional<double>,
              const std::function<bool()>&) override {}
};

void reader_pass(benchmark::State& state) {
    platform::HeadlessHost host;
    StillClock clock;
    screen::Runtime rt(host, clock);
    rt.set_screen_mode(12);
    for (int r = 1; r < 23; ++r) rt.print_line("A line of the main screen, about as long as a room description.");
    rt.print_text("> ", false);
    rt.copy_page(0, 1);
    const std::string echo(40, 'N');
    const double deadline = 36000.0 + 7199.4;

    for (auto _ : state) {
        rt.copy_page(1, 0);
        rt.locate_cursor(23, 3);
        rt.print_line(echo);
        benchmark::DoNotOptimize(rt.poll_key_event());
        const long double time_left = deadline - rt.read_timer(0.1);
        const long long total_seconds = std::llround(time_left);
        std::string countdown;
        const int next = screen::format_number_using(" [  ####:##  ]", static_cast<double>(total_seconds / 60), 1,
                                                     countdown);
        screen::format_number_using(" [  ####:##  ]", static_cast<double>(total_seconds % 60), next, countdown);
        rt.locate_cursor(2, 32);
        rt.print_line(countdown);
        rt.display_now();
    }
    benchmark::DoNotOptimize(host.frames_presented);
}
BENCHMARK(reader_pass);

}  // namespace
