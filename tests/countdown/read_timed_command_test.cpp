#include "countdown/read_timed_command.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "countdown/game_over_text.hpp"
#include "platform/headless.hpp"
#include "screen/format.hpp"
#include "screen/keys.hpp"

namespace dk::countdown {
namespace {

using platform::GameHarness;
using screen::Runtime;

// A main loop in miniature: marker lines "row N" above a "> " prompt, the reader, the line kept.
// The line "HELP" opens a screen that discards typed keys and waits for one more key.
class Prompt {
public:
    explicit Prompt(double time_left, int prompt_row = 23, double start = 36000.0)
        : h([this, time_left, prompt_row](Runtime& rt) { play(rt, time_left, prompt_row); }, start) {}

    std::string countdown() const { return h.row(2).substr(31, 14); }

    std::vector<std::string> lines;
    double deadline = 0;
    int row_after = 0;
    int column_after = 0;
    GameHarness h;  // last: the game starts once the fields above exist

private:
    void play(Runtime& rt, double time_left, int prompt_row) {
        rt.set_screen_mode(12);
        deadline = rt.read_timer(0.1) + time_left;
        for (;;) {
            rt.clear_screen();
            for (int r = 1; r < prompt_row; ++r) rt.print_line("row " + std::to_string(r));
            rt.print_text("> ", false);
            lines.push_back(read_timed_command(rt, deadline));
            row_after = rt.get_cursor_row();
            column_after = rt.get_cursor_column();
            if (lines.back() == "HELP") help_screen(rt);
        }
    }
    static void help_screen(Runtime& rt) {
        rt.clear_screen();
        rt.print_line("HELP SCREEN");
        rt.flush_typed_keys();
        rt.wait_for_key();
    }
};

std::string padded(std::string_view text) {
    std::string out(text);
    out.resize(screen::screen_columns, ' ');
    return out;
}

void expect_game_over_screen(const GameHarness& h) {
    for (int r = 1; r <= 16; ++r) EXPECT_EQ(h.row(r), padded(game_over_lines[r - 1])) << "row " << r;
    for (int r = 17; r <= 29; ++r) EXPECT_EQ(h.text(r), "") << "row " << r;
    EXPECT_EQ(h.text(30), "Press any key to continue");
}

TEST(Countdown, ShowsMinutesAndSecondsOfTheTimeLeft) {
    const struct {
        double time_left;
        const char* shown;
    } cases[] = {
        {7200.0, " [   120: 0  ]"},
        {7199.4, " [   119:59  ]"},
        {59 * 60 + 5.0, " [    59: 5  ]"},
        {9.6, " [     0:10  ]"},
        {0.9, " [     0: 1  ]"},
        // The last half second before a whole minute shows that minute, never "-0" or "-1".
        {59.6, " [     1: 0  ]"},
        {119.5, " [     2: 0  ]"},
        {3599.7, " [    60: 0  ]"},
        {60.4, " [     1: 0  ]"},
    };
    for (const auto& c : cases) {
        Prompt p(c.time_left);
        EXPECT_EQ(p.countdown(), c.shown) << c.time_left;
        EXPECT_EQ(p.h.text(23), ">") << c.time_left;
    }
}

// Minutes are the time left rounded half to even, then divided by 60; seconds are the rest held
// in single precision; both show rounded half away from zero.
std::string reference_countdown(long double time_left) {
    constexpr std::string_view countdown_template = " [  ####:##  ]";
    const long long minutes_left = std::llrint(time_left) / 60;
    const float seconds_left = static_cast<float>(time_left - 60 * minutes_left);
    std::string out;
    const int next = screen::format_number_using(countdown_template, static_cast<double>(minutes_left), 1, out);
    screen::format_number_using(countdown_template, seconds_left, next, out);
    return out;
}

// The countdown against the reference arithmetic, at readings where the subtraction deadline -
// reading misses the exact time left by a hair (from a start at 36000.1, 3878.5 comes out as
// 3878.4999999999927). It departs from the literal arithmetic in two places, on purpose:
// - the last half second before a whole minute shows that minute instead of "-0" or "-1";
// - at a whole minute the subtraction can fall short (3840.0 as 3839.9999999999927), which the
//   literal arithmetic shows as "64:-0". The reader rounds the time left to tenths first, the
//   resolution of the reading, and shows "64: 0": a countdown never shows negative seconds.
TEST(Countdown, HalfSecondAndWholeMinuteReadingsMatchTheReferenceArithmetic) {
    const double start = 36000.1;
    Prompt p(7200.0, 23, start);
    int whole_minutes_short = 0;
    for (const double time_left : {7199.5, 7140.0, 3878.5, 3878.4, 3877.5, 3840.0, 3600.5, 3600.0, 3599.7, 3599.5,
                                   2400.0, 2047.5, 1200.0, 1000.5, 120.0, 119.5, 60.5, 60.0, 59.5, 30.5, 9.6, 0.5}) {
        p.h.jump(start + (7200.0 - time_left) - p.h.now());
        const long long tenths_left = std::llround(time_left * 10);
        const std::string literal = reference_countdown(p.deadline - p.h.runtime().read_timer(0.1));
        std::string expected = literal;
        if (tenths_left % 600 >= 595 || tenths_left % 600 == 0) {
            expected = reference_countdown((tenths_left + 5) / 600 * 60);
            if (tenths_left % 600 == 0 && literal != expected) ++whole_minutes_short;
        }
        EXPECT_EQ(p.countdown(), expected) << time_left;
    }
    EXPECT_GT(whole_minutes_short, 0) << "no whole-minute reading here falls short: the rows test nothing";
}

// The first frame shows the whole time limit, at every start time: the deadline is the reading
// plus 7200, and the same reading subtracted again can come out a hair short of 7200.
TEST(Countdown, TheFirstFrameShowsTheWholeLimitAtAnyStartTime) {
    int short_starts = 0;
    for (const double start : {0.0, 992.3, 30000.2, 30000.7, 36000.1, 43210.5, 79199.9}) {
        Prompt p(7200.0, 23, start);
        EXPECT_EQ(p.countdown(), " [   120: 0  ]") << start;
        if (reference_countdown(p.deadline - p.h.runtime().read_timer(0.1)) != " [   120: 0  ]") ++short_starts;
    }
    EXPECT_GT(short_starts, 0) << "no start time here falls short: the rows test nothing";
}

TEST(Countdown, CountsDownAndLeavesTheCursorBelowIt) {
    Prompt p(7200.0);
    p.h.advance(1.0);
    EXPECT_EQ(p.countdown(), " [   119:59  ]");
    p.h.advance(60.0);
    EXPECT_EQ(p.countdown(), " [   118:59  ]");
    EXPECT_EQ(p.h.text(1), "row 1");
    EXPECT_EQ(p.h.text(2), "row 2" + std::string(26, ' ') + " [   118:59  ]");  // column 32
    p.h.type_line("look");
    EXPECT_EQ(p.row_after, 3);
    EXPECT_EQ(p.column_after, 1);
}

TEST(Countdown, RunsAcrossMidnightAndReachesItsDeadline) {
    Prompt p(10.0, 23, 86395.0);
    p.h.advance(4.0);
    EXPECT_EQ(p.countdown(), " [     0: 6  ]");
    p.h.advance(3.0);  // past midnight
    EXPECT_EQ(p.countdown(), " [     0: 3  ]");
    EXPECT_GT(p.h.now(), 86400.0);
    p.h.advance(4.0);
    EXPECT_EQ(p.h.row(1), padded(game_over_lines[0]));
    EXPECT_TRUE(p.lines.empty());
}

TEST(Reader, KeysWaitingAtTheCallNeverReachTheLine) {
    Prompt p(7200.0);
    p.h.type_line("help");
    EXPECT_EQ(p.h.text(1), "HELP SCREEN");  // automatic display is on again after the reader
    p.h.press("xyz");                        // x leaves the help screen; y and z are still waiting
    EXPECT_EQ(p.h.text(23), ">");
    p.h.type_line("go");
    EXPECT_EQ(p.lines, (std::vector<std::string>{"HELP", "GO"}));
}

TEST(Reader, EditsWithLettersSpaceAndBackspaceOnly) {
    Prompt p(7200.0);
    p.h.press("\b");  // nothing to remove
    EXPECT_EQ(p.h.text(23), ">");
    p.h.press("go");
    EXPECT_EQ(p.h.text(23), "> GO");  // shown upper case at once
    p.h.press("\b");
    EXPECT_EQ(p.h.text(23), "> G");
    p.h.press(" 1?.,\t\x1b");  // Escape types byte 27, as the window sends it
    p.h.press_extended(screen::scan::left);
    p.h.press_extended(screen::scan::f1);
    p.h.press_extended(screen::scan::left_shift, false);
    p.h.key_up('x');  // a release alone
    p.h.settle();
    EXPECT_EQ(p.h.text(23), "> G");
    p.h.type_line("NoRth");
    p.h.press("\r");
    EXPECT_EQ(p.lines, (std::vector<std::string>{"G NORTH", ""}));
}

// The echo is printed before the pass reads its key, so a key shows in the frame after its own.
TEST(Reader, AnEditShowsInTheNextFrame) {
    Prompt p(7200.0);
    p.h.key_down('a', "a");
    p.h.settle();
    EXPECT_EQ(p.h.text(23), ">");
    p.h.advance(0.05);
    EXPECT_EQ(p.h.text(23), "> A");
}

TEST(Reader, LongLinesMoveBelowThePromptAndWrap) {
    Prompt p(7200.0);
    p.h.press(std::string(78, 'a'));
    EXPECT_EQ(p.h.row(23), "> " + std::string(78, 'A'));
    EXPECT_EQ(p.h.text(24), "");
    p.h.press("a");
    EXPECT_EQ(p.h.text(23), ">");
    EXPECT_EQ(p.h.text(24), std::string(79, 'A'));
    p.h.press("\b");
    EXPECT_EQ(p.h.row(23), "> " + std::string(78, 'A'));
    EXPECT_EQ(p.h.text(24), "");
}

TEST(Reader, AWrapBelowRow29ScrollsThatFrameOnly) {
    Prompt p(7200.0, 27);
    p.h.press(std::string(100, 'b'));
    EXPECT_EQ(p.h.text(1), "row 2");
    EXPECT_EQ(p.countdown(), " [   119:53  ]");  // drawn after the scroll, at row 2 as always
    EXPECT_EQ(p.h.text(26), ">");
    EXPECT_EQ(p.h.row(27), std::string(80, 'B'));
    EXPECT_EQ(p.h.text(28), std::string(20, 'B'));
    EXPECT_EQ(p.h.text(29), "");
    p.h.press(std::string(22, '\b'));
    EXPECT_EQ(p.h.text(1), "row 1");
    EXPECT_EQ(p.h.text(26), "row 26");
    EXPECT_EQ(p.h.row(27), "> " + std::string(78, 'B'));
    EXPECT_EQ(p.h.text(28), "");
}

TEST(GameOver, TimeRunningOutWhileTypingDropsTheLine) {
    Prompt p(2.0);
    p.h.press("ab");
    EXPECT_EQ(p.h.text(23), "> AB");
    p.h.advance(3.0);
    expect_game_over_screen(p.h);
    EXPECT_TRUE(p.lines.empty());
    // The keys typed at the prompt are discarded; a modifier alone does not count.
    EXPECT_FALSE(p.h.ended());
    p.h.press_extended(screen::scan::left_shift, false);
    EXPECT_FALSE(p.h.ended());
    p.h.press("\r");
    EXPECT_TRUE(p.h.ended());
    EXPECT_EQ(p.h.exit_code(), 0);
}

TEST(GameOver, TimeThatRanOutBeforeTheCallEndsTheFirstPass) {
    Prompt p(60.0);
    p.h.type_line("help");
    p.h.advance(120.0);
    EXPECT_EQ(p.h.text(1), "HELP SCREEN");
    const int frames = p.h.host().frames_presented;
    p.h.press("k");
    expect_game_over_screen(p.h);
    // The game-over screen and then its prompt row: no countdown frame came before them.
    EXPECT_EQ(p.h.host().frames_presented, frames + 2);
    EXPECT_EQ(p.lines, std::vector<std::string>{"HELP"});
    p.h.press_extended(screen::scan::up);
    EXPECT_TRUE(p.h.ended());
    EXPECT_EQ(p.h.exit_code(), 0);
}

}  // namespace
}  // namespace dk::countdown
