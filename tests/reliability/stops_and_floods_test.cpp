// The whole game under input that no player types politely: floods, endless lines, and a stop
// at every kind of wait.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "adventure/game_main.hpp"
#include "platform/headless.hpp"
#include "screen/keys.hpp"
#include "support/play.hpp"

namespace dk {
namespace {

using platform::GameHarness;

// The main screen of `room` is up and the countdown runs above it.
bool at_prompt_of(GameHarness& h, int room) {
    return play::room_on_screen(h) == room && h.text(2).find(" [") != std::string::npos;
}

// Each case brings the game to one kind of wait; closing the window there must end it with 0.
TEST(Stops, ClosingTheWindowEndsEveryWait) {
    using namespace screen;
    const std::vector<std::pair<const char*, std::function<void(GameHarness&)>>> waits = {
        {"prologue page 1", [](GameHarness&) {}},
        {"prologue page 2", [](GameHarness& h) { h.press("xx"); }},
        {"prompt", [](GameHarness& h) { play::skip_prologue(h); }},
        {"prompt while typing", [](GameHarness& h) { play::skip_prologue(h); h.press("NOR"); }},
        {"help first wait", [](GameHarness& h) { play::skip_prologue(h); h.type_line("HELP"); }},
        {"help second wait", [](GameHarness& h) { play::skip_prologue(h); h.type_line("HELP"); h.press("x"); }},
        {"inventory", [](GameHarness& h) { play::skip_prologue(h); h.type_line("I"); }},
        {"lantern", [](GameHarness& h) { play::skip_prologue(h); h.type_line("EXAMINE LANTERN"); }},
        {"cross", [](GameHarness& h) { play::skip_prologue(h); h.type_line("EXAMINE CROSS"); }},
        {"book, short",
         [](GameHarness& h) {
             play::skip_prologue(h);
             play::walk(h, play::gate_to_library);
             h.type_line("EXAMINE BOOK");
         }},
        {"book, long",
         [](GameHarness& h) {
             play::skip_prologue(h);
             play::walk(h, play::gate_to_library);
             h.type_line("TAKE BOOK");
             h.type_line("EXAMINE BOOK");
         }},
        {"ghost",
         [](GameHarness& h) {
             play::skip_prologue(h);
             play::walk(h, play::gate_to_library);
             play::walk(h, play::library_to_final);
             h.type_line("EXAMINE GHOST");
         }},
        {"pause", [](GameHarness& h) { play::skip_prologue(h); h.pause_key(); }},
        {"pause on a screen", [](GameHarness& h) { play::skip_prologue(h); h.type_line("I"); h.pause_key(); }},
        {"end of program", [](GameHarness& h) { play::skip_prologue(h); h.type_line("QUIT"); }},
        {"victory", [](GameHarness& h) { play::skip_prologue(h); h.type_line("CAST SPELL"); }},
        {"game over", [](GameHarness& h) { play::skip_prologue(h); h.advance(7201); }},
    };
    for (const auto& [name, reach] : waits) {
        GameHarness h(adventure::game_main);
        reach(h);
        ASSERT_FALSE(h.ended()) << name;
        h.close_window();
        EXPECT_TRUE(h.ended()) << name;
        EXPECT_EQ(h.exit_code(), 0) << name;
    }
}

// A million key events while the game waits at the prompt: the queues keep their bounds and the
// game still answers the next command.
TEST(Floods, AMillionKeyEventsAtThePrompt) {
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);
    std::mt19937 random(7);
    // Digits, punctuation, extended keys and releases: nothing the reader turns into a command.
    const std::string ignored = "0123456789,.;'[]-=/`";
    for (int i = 0; i < 1'000'000; ++i) {
        const int kind = static_cast<int>(random() % 3);
        if (kind == 0) {
            const char ch = ignored[random() % ignored.size()];
            h.key_down(ch, std::string(1, ch));
        } else if (kind == 1) {
            const int scan = static_cast<int>(0x3B + random() % 10);
            h.key_down(screen::extended_code(scan), screen::extended_entry(scan));
        } else {
            h.key_up(static_cast<int>('a' + random() % 26));
        }
    }
    EXPECT_EQ(h.runtime().key_events_waiting(), 8191u);
    EXPECT_EQ(h.runtime().typed_keys_waiting(), 15u);
    h.settle();  // the reader works the 8191 events off, one a frame
    EXPECT_EQ(h.runtime().key_events_waiting(), 0u);
    h.type_line("N");
    EXPECT_TRUE(at_prompt_of(h, 2));
}

// A 100,000-letter line: the echo wraps and scrolls inside the frame, Enter returns it, and it
// matches nothing, so the same room comes back.
TEST(Floods, AHundredThousandCharacterLine) {
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);
    constexpr int length = 100'000;
    constexpr int chunk = 4000;  // keystrokes the event queue holds at once
    for (int typed = 0; typed < length; typed += chunk) {
        for (int i = 0; i < chunk; ++i) {
            h.key_down('x', "x");
            h.key_up('x');
        }
        h.settle();
    }
    // 1250 full rows of echo: the line break after the last one leaves row 29 empty.
    EXPECT_EQ(h.text(28), std::string(80, 'X'));
    EXPECT_EQ(h.text(29), "");
    EXPECT_TRUE(h.text(2).find(" [  ") != std::string::npos);
    h.type_line("");
    EXPECT_TRUE(at_prompt_of(h, 1));
    EXPECT_EQ(h.text(24), ">");
}

// More than 15 typed keys fill the text-key queue before a screen opens; it still waits for a
// new key.
TEST(Floods, FullTextQueueBeforeHelpAndExamine) {
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);
    h.type_line("                    HELP");
    EXPECT_EQ(h.text(18), "PRESS ANY KEY...");
    h.press("x");
    EXPECT_EQ(h.text(18), "PRESS ANY KEY...");
    h.press("y");
    EXPECT_TRUE(at_prompt_of(h, 1));
    h.type_line("          EXAMINE CROSS");
    EXPECT_EQ(h.text(1).substr(0, 7), "__Cross");
    h.press("z");
    EXPECT_TRUE(at_prompt_of(h, 1));
}

}  // namespace
}  // namespace dk
