#include "screen/runtime.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "screen/keys.hpp"

namespace dk::screen {
namespace {

using platform::GameHarness;

std::string padded(std::string_view text) {
    std::string out(text);
    out.resize(screen_columns, ' ');
    return out;
}

TEST(KeyQueues, CapacitiesAndDropPolicies) {
    std::vector<std::string> texts;
    std::vector<int> events;
    GameHarness h([&](Runtime& rt) {
        rt.sleep_until_key();
        for (std::string t; !(t = rt.poll_key_text()).empty();) texts.push_back(t);
        for (int e; (e = rt.poll_key_event()) != 0;) events.push_back(e);
        rt.sleep_until_key();
    });
    // 20 typed keys: the text queue keeps the first 15. 5000 keystrokes: the event queue keeps the newest 8191.
    for (int i = 0; i < 5000; ++i) {
        const char ch = static_cast<char>('a' + i % 26);
        h.key_down(ch, i < 20 ? std::string_view(&ch, 1) : std::string_view{});
        h.key_up(ch);
    }
    h.settle();
    ASSERT_EQ(texts.size(), 15u);
    EXPECT_EQ(texts.front(), "a");
    EXPECT_EQ(texts.back(), "o");
    ASSERT_EQ(events.size(), 8191u);
    EXPECT_EQ(events.front(), -('a' + (10000 - 8191) / 2 % 26));  // oldest kept is a release
    EXPECT_EQ(events.back(), -('a' + 4999 % 26));
}

TEST(KeyQueues, ExtendedKeysAndModifiers) {
    int waits_over = 0;
    std::vector<std::string> texts;
    std::vector<int> events;
    GameHarness h([&](Runtime& rt) {
        rt.sleep_until_key();  // a modifier alone wakes it
        ++waits_over;
        rt.wait_for_key();  // but only a key with an entry ends this wait
        ++waits_over;
        rt.sleep_until_key();
        ++waits_over;
        for (std::string t; !(t = rt.poll_key_text()).empty();) texts.push_back(t);
        for (int e; (e = rt.poll_key_event()) != 0;) events.push_back(e);
        rt.sleep_until_key();
    });
    h.press_extended(scan::left_shift, false);
    EXPECT_EQ(waits_over, 1);
    h.press_extended(scan::up);  // its entry ends wait_for_key and is taken by it
    EXPECT_EQ(waits_over, 2);
    h.press_extended(scan::f1);
    ASSERT_EQ(waits_over, 3);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], std::string({'\0', '\x3b'}));
    EXPECT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0], extended_code(scan::left_shift));
    EXPECT_EQ(events[1], -extended_code(scan::left_shift));
}

// Each wait of the runtime, and a stop request that reaches it.
TEST(ProgramControl, StopEndsEveryKindOfWaitWithExitCode0) {
    const std::vector<std::pair<const char*, std::function<void(Runtime&)>>> waits = {
        {"sleep_until_key", [](Runtime& rt) { rt.sleep_until_key(); }},
        {"wait_for_key", [](Runtime& rt) { rt.wait_for_key(); }},
        {"limit_rate", [](Runtime& rt) { for (;;) { rt.limit_rate(30); rt.display_now(); } }},
        {"end_program", [](Runtime& rt) { rt.end_program(); }},
        {"pause", [](Runtime& rt) { rt.request_pause(); rt.check_line_events(); }},
    };
    for (const auto& [name, wait] : waits) {
        bool returned = false;
        GameHarness h([&](Runtime& rt) {
            wait(rt);
            returned = true;
        });
        EXPECT_FALSE(h.ended()) << name;
        h.close_window();
        EXPECT_TRUE(h.ended()) << name;
        EXPECT_EQ(h.exit_code(), 0) << name;
        EXPECT_FALSE(returned) << name;
    }
}

TEST(ProgramControl, PauseHoldsUntilTheNextPressWhichIsSwallowed) {
    int passes = 0;
    std::string first_key;
    GameHarness h([&](Runtime& rt) {
        for (;;) {
            rt.limit_rate(30);
            ++passes;
            rt.display_now();
            if (!(first_key = rt.poll_key_text()).empty()) rt.sleep_until_key();
        }
    });
    h.advance(1.0);
    const int before = passes;
    EXPECT_GE(before, 30);
    h.pause_key();
    h.advance(5.0);
    EXPECT_LE(passes, before + 1);
    h.press("x");  // ends the pause and is swallowed
    EXPECT_TRUE(first_key.empty());
    h.advance(1.0);
    EXPECT_GE(passes, before + 25);
    h.press("y");
    EXPECT_EQ(first_key, "y");
}

TEST(ProgramControl, EndProgramShowsPromptAndEndsOnANewKey) {
    GameHarness h([](Runtime& rt) {
        rt.set_screen_mode(12);
        rt.print_line("game text");
        rt.locate_cursor(30, 1);
        rt.print_text("old row 30 text that is longer than the prompt", false);
        rt.wait_for_key();  // leaves typed keys behind, as the prompt does
        rt.display_now();
        rt.end_program();
    });
    h.press("abc");  // one taken by wait_for_key, two left behind for end_program to discard
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.text(30), "Press any key to continue");
    EXPECT_EQ(h.text(1), "game text");
    EXPECT_TRUE(h.runtime().auto_display());
    h.press_extended(scan::left_shift, false);  // a modifier alone does not count
    EXPECT_FALSE(h.ended());
    h.press("\r");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
}

// limit_rate: one call per period after the due time; over 32 ms late restarts the pace.
TEST(Clock, LimitRatePacing) {
    std::vector<double> returns;
    std::vector<double> sleeps_before = {0, 0, 0, 0.010, 0.060, 0, 0.070, 0};
    GameHarness h([&](Runtime& rt) {
        rt.sleep_until_key();
        for (double busy : sleeps_before) {
            (void)busy;
            rt.limit_rate(30);
            returns.push_back(rt.read_timer(0.0));
            rt.sleep_until_key();
        }
        rt.sleep_until_key();
    });
    // Each step: let `busy` seconds pass while the program works, then hand it a key.
    for (double busy : sleeps_before) {
        h.advance(busy);
        h.press_extended(scan::left_shift, false);
    }
    const double t0 = 36000.0, p = 1.0 / 30;
    ASSERT_EQ(returns.size(), 8u);
    EXPECT_DOUBLE_EQ(returns[0], t0);              // the first call returns at once
    EXPECT_NEAR(returns[1], t0 + p, 1e-9);         // waits a period after the due time
    EXPECT_NEAR(returns[2], t0 + 2 * p, 1e-9);
    EXPECT_NEAR(returns[3], t0 + 3 * p, 1e-9);     // 10 ms of work still waits out the period
    // 60 ms of work: 60 - 33.3 ms late, under the 32 ms allowance? 26.7 ms late: no wait, pace kept.
    EXPECT_NEAR(returns[4], t0 + 3 * p + 0.060, 1e-9);
    EXPECT_NEAR(returns[5], t0 + 5 * p, 1e-9);
    // 70 ms of work: more than a period plus 32 ms late, so the pace restarts from now.
    EXPECT_NEAR(returns[6], t0 + 5 * p + 0.070, 1e-9);
    EXPECT_NEAR(returns[7], t0 + 5 * p + 0.070 + p, 1e-9);
}

// Readings at the nearest multiple of the resolution, ties to the even multiple: cases where
// truncation, or rounding ties away from zero, would give another reading.
TEST(Clock, ReadTimerRoundsToTheNearestMultipleTiesToEven) {
    const struct {
        double clock, resolution, read;
    } cases[] = {
        {100.25, 1.0, 100.0},    {100.75, 1.0, 101.0},     {100.5, 1.0, 100.0},     {101.5, 1.0, 102.0},
        {100.25, 0.5, 100.0},    {100.75, 0.5, 101.0},     {100.19, 0.1, 100.2},    {100.25, 0.1, 100.2},
        {36000.06, 0.1, 36000.1}, {36000.04, 0.1, 36000.0},
    };
    for (const auto& c : cases) {
        double read = -1;
        GameHarness h(
            [&](Runtime& rt) {
                read = rt.read_timer(c.resolution);
                rt.sleep_until_key();
            },
            c.clock);
        EXPECT_NEAR(read, c.read, 1e-9) << c.clock << " at resolution " << c.resolution;
    }
}

TEST(Clock, DoesNotFallBackAtMidnight) {
    double late = 0;
    GameHarness h(
        [&](Runtime& rt) {
            rt.sleep_until_key();
            late = rt.read_timer(0.1);
            rt.sleep_until_key();
        },
        86399.0);
    h.advance(5.0);
    h.press("k");
    EXPECT_NEAR(late, 86404.0, 1e-9);
}

TEST(RuntimeErrors, EachReportedOnceYesGoesOnNoEnds) {
    for (bool answer : {true, false}) {
        bool went_on = false;
        GameHarness h([&](Runtime& rt) {
            rt.sleep_until_key();
            rt.locate_cursor(31, 1);  // outside the screen
            rt.locate_cursor(0, 0);   // after the first report, a second error of its own
            rt.check_line_events();
            went_on = true;
            rt.sleep_until_key();
        });
        h.host().message_box_answer = answer;
        h.press("k");
        ASSERT_EQ(h.host().message_boxes.size(), answer ? 2u : 1u);
        for (const auto& box : h.host().message_boxes) {
            EXPECT_EQ(box.title, "Unhandled Error #5 - dunmarrow-keep");
            EXPECT_TRUE(box.text.starts_with("Line: "));
            EXPECT_TRUE(box.text.ends_with(" (in main module)\nIllegal function call\nContinue?")) << box.text;
        }
        EXPECT_EQ(went_on, answer);
        EXPECT_EQ(h.ended(), !answer);
    }
}

// Every operation the game calls reports a pending error before it does anything: answered No,
// the program ends with the operation's effect and the statements after it never reached.
TEST(RuntimeErrors, ReportedBeforeTheNextOperationRuns) {
    const struct {
        const char* name;
        std::function<void(Runtime&)> op;
    } next_ops[] = {
        {"set_screen_mode", [](Runtime& rt) { rt.set_screen_mode(12); }},
        {"set_color", [](Runtime& rt) { rt.set_color(15, 0); }},
        {"clear_screen", [](Runtime& rt) { rt.clear_screen(); }},
        {"set_window_title", [](Runtime& rt) { rt.set_window_title("after"); }},
        {"set_window_icon", [](Runtime& rt) { rt.set_window_icon(); }},
        {"fit_text_on_line", [](Runtime& rt) { rt.fit_text_on_line(std::string(80, 'x')); }},
        {"print_text", [](Runtime& rt) { rt.print_text("after", false); }},
        {"print_line", [](Runtime& rt) { rt.print_line("after"); }},
        {"print_lines", [](Runtime& rt) { rt.print_lines(std::vector<std::string_view>{"after"}); }},
        {"locate_cursor", [](Runtime& rt) { rt.locate_cursor(5, 5); }},
        {"get_cursor_row", [](Runtime& rt) { (void)rt.get_cursor_row(); }},
        {"get_cursor_column", [](Runtime& rt) { (void)rt.get_cursor_column(); }},
        {"copy_page", [](Runtime& rt) { rt.copy_page(1, 0); }},
        {"display_now", [](Runtime& rt) { rt.display_now(); }},
        {"enable_auto_display", [](Runtime& rt) { rt.enable_auto_display(); }},
        {"poll_key_text", [](Runtime& rt) { (void)rt.poll_key_text(); }},
        {"poll_key_event", [](Runtime& rt) { (void)rt.poll_key_event(); }},
        {"sleep_until_key", [](Runtime& rt) { rt.sleep_until_key(); }},
        {"flush_typed_keys", [](Runtime& rt) { rt.flush_typed_keys(); }},
        {"wait_for_key", [](Runtime& rt) { rt.wait_for_key(); }},
        {"read_timer", [](Runtime& rt) { (void)rt.read_timer(0.1); }},
        {"limit_rate", [](Runtime& rt) { rt.limit_rate(30); }},
        {"raise_runtime_error", [](Runtime& rt) { rt.raise_runtime_error(RuntimeError::division_by_zero); }},
        {"end_program", [](Runtime& rt) { rt.end_program(); }},
    };
    for (const auto& next : next_ops) {
        bool went_on = false;
        GameHarness h([&](Runtime& rt) {
            rt.print_text("before", false);
            rt.copy_page(0, 1);
            rt.display_now();
            rt.sleep_until_key();
            rt.locate_cursor(31, 1);  // outside the screen
            next.op(rt);
            went_on = true;
            rt.print_text("later", false);
            rt.sleep_until_key();
        });
        h.host().message_box_answer = false;
        h.press("k");
        EXPECT_TRUE(h.ended()) << next.name;
        ASSERT_EQ(h.host().message_boxes.size(), 1u) << next.name;
        EXPECT_EQ(h.host().message_boxes[0].title, "Unhandled Error #5 - dunmarrow-keep") << next.name;
        EXPECT_FALSE(went_on) << next.name;
        EXPECT_EQ(h.page_row(1), padded("before")) << next.name;
        EXPECT_EQ(h.host().title, "Untitled") << next.name;
        EXPECT_FALSE(h.host().icon_set) << next.name;
        EXPECT_EQ(h.host().frames_presented, 1) << next.name;
    }
}

// A stop or a pause that arrives between two operations is honoured before the second one runs.
TEST(ProgramControl, StopAndPauseHonouredBeforeTheNextOperation) {
    GameHarness h([](Runtime& rt) {
        rt.request_pause();  // as if Pause came while the game was busy
        rt.print_line("after the pause");
        rt.request_stop();
        rt.print_line("after the stop");
        rt.sleep_until_key();
    });
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(h.page_row(1), padded(""));
    h.press("k");  // ends the pause
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.page_row(1), padded("after the pause"));
    EXPECT_EQ(h.page_row(2), padded(""));
}

// The report names the line of the game code that made the bad call, not a line of the runtime.
TEST(RuntimeErrors, TheReportNamesTheCallingLine) {
    const struct {
        std::function<void(Runtime&)> call;
        unsigned line;
    } bad_calls[] = {
        {[](Runtime& rt) { rt.set_screen_mode(13); }, __LINE__},
        {[](Runtime& rt) { rt.set_color(16, 0); }, __LINE__},
        {[](Runtime& rt) { rt.locate_cursor(31, 1); }, __LINE__},
        {[](Runtime& rt) { rt.copy_page(0, 2); }, __LINE__},
        {[](Runtime& rt) { rt.limit_rate(0); }, __LINE__},
        {[](Runtime& rt) { rt.raise_runtime_error(RuntimeError::subscript_out_of_range); }, __LINE__},
    };
    for (const auto& bad : bad_calls) {
        GameHarness h([&](Runtime& rt) {
            bad.call(rt);
            rt.check_line_events();
            rt.sleep_until_key();
        });
        ASSERT_EQ(h.host().message_boxes.size(), 1u) << bad.line;
        const std::string& text = h.host().message_boxes[0].text;
        EXPECT_TRUE(text.starts_with("Line: " + std::to_string(bad.line) + " (in main module)\n")) << text;
    }
}

TEST(RuntimeErrors, CriticalErrorShowsOkBoxAndEnds) {
    GameHarness h([&](Runtime& rt) {
        rt.raise_runtime_error(RuntimeError::division_by_zero);
        rt.check_line_events();
        rt.sleep_until_key();
    });
    ASSERT_EQ(h.host().message_boxes.size(), 1u);
    EXPECT_EQ(h.host().message_boxes[0].title, "Critical Error");
    EXPECT_EQ(h.host().message_boxes[0].kind, MessageBoxKind::ok);
    EXPECT_EQ(h.exit_code(), 0);
}

}  // namespace
}  // namespace dk::screen
