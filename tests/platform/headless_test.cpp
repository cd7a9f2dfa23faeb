#include "platform/headless.hpp"

#include <gtest/gtest.h>

namespace dk::platform {
namespace {

// The harness's rules on a paced loop like the command reader: 30 passes a second, one key
// event taken and one frame shown per pass.
TEST(Harness, TimePassesOnlyInAdvanceAndForKeyEvents) {
    int passes = 0;
    int taken = 0;
    GameHarness h([&](screen::Runtime& rt) {
        for (;;) {
            rt.limit_rate(30);
            ++passes;
            if (rt.poll_key_event() != 0) ++taken;
            rt.display_now();
        }
    });
    const double t0 = 36000.0, period = 1.0 / 30;
    EXPECT_EQ(passes, 1);  // the first pass needs no sleep; the next one blocks
    EXPECT_DOUBLE_EQ(h.now(), t0);

    h.advance(0.01);  // shorter than a period: no pass, and the clock ends exactly there
    EXPECT_EQ(passes, 1);
    EXPECT_DOUBLE_EQ(h.now(), t0 + 0.01);

    h.advance(1.0);  // sleeps ending at t0 + 1/30 ... t0 + 30/30
    EXPECT_EQ(passes, 31);
    EXPECT_DOUBLE_EQ(h.now(), t0 + 1.01);

    h.press("ab");  // four key events, one a pass, one period each
    EXPECT_EQ(taken, 4);
    EXPECT_EQ(passes, 35);
    EXPECT_NEAR(h.now(), t0 + 34 * period, 1e-9);

    h.jump(5.0);  // the late pass and the restarted pace's first pass need no sleep
    EXPECT_EQ(passes, 37);
    EXPECT_NEAR(h.now(), t0 + 34 * period + 5.0, 1e-9);

    h.settle();  // nothing granted: nothing moves
    EXPECT_EQ(passes, 37);
}

}  // namespace
}  // namespace dk::platform
