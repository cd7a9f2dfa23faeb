/*
 * format_number_using writes a number into the next numeric field of a template and appends the
 * result to out. It returns the one-based position where the next call should resume, or 0 once no
 * field is left; the countdown helper chains two calls, the first returning 10, just after the
 * colon.
 */
#include "screen/format.hpp"

#include <gtest/gtest.h>

namespace dk::screen {
namespace {

constexpr std::string_view countdown_template = " [  ####:##  ]";

std::string countdown(double minutes, double seconds) {
    std::string out;
    const int next = format_number_using(countdown_template, minutes, 1, out);
    EXPECT_EQ(next, 10);
    EXPECT_EQ(format_number_using(countdown_template, seconds, next, out), 0);
    return out;
}

// Values round halves away from zero, so 0.5 shows 1 and -0.5 shows -1. A value too wide for its
// field is printed whole behind a %.
TEST(FormatNumberUsing, CountdownTemplate) {
    struct Case {
        double minutes, seconds;
        const char* shown;
    };
    const Case cases[] = {
        {120, 0, " [   120: 0  ]"}, {119, 59.4f, " [   119:59  ]"}, {59, 5, " [    59: 5  ]"},
        {0, 9.6f, " [     0:10  ]"}, {0, 0.9f, " [     0: 1  ]"},  {0, 0.5, " [     0: 1  ]"},
        {0, -0.4, " [     0:-0  ]"}, {0, -0.5, " [     0:-1  ]"}, {-1, 0, " [    -1: 0  ]"},
        {12345, 0, " [  %12345: 0  ]"}, {0, 100, " [     0:%100  ]"}, {-9999, -10, " [  %-9999:%-10  ]"},
    };
    for (const Case& c : cases) EXPECT_EQ(countdown(c.minutes, c.seconds), c.shown) << c.minutes << " " << c.seconds;
}

TEST(FormatNumberUsing, TemplateWithoutFieldCopiesAndEnds) {
    std::string out;
    EXPECT_EQ(format_number_using("no field", 5, 1, out), 0);
    EXPECT_EQ(out, "no field");
    out.clear();
    // A start of 9 lies past the end of "abc", so nothing is copied.
    EXPECT_EQ(format_number_using("abc", 5, 9, out), 0);
    EXPECT_EQ(out, "");
}

}  // namespace
}  // namespace dk::screen
