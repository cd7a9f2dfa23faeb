#include "adventure/screens.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/game_main.hpp"
#include "adventure/help_text.hpp"
#include "platform/headless.hpp"
#include "screen/keys.hpp"
#include "support/play.hpp"

namespace dk::adventure {
namespace {

using platform::GameHarness;
namespace scan = screen::scan;

// The shown rows from row 1 on hold `lines`, and every row after them up to 30 is empty.
void expect_screen(const GameHarness& h, const std::vector<std::string_view>& lines) {
    for (int r = 1; r <= screen::mode12_rows; ++r) {
        std::string want(r <= static_cast<int>(lines.size()) ? lines[r - 1] : "");
        want.resize(screen::screen_columns, ' ');
        EXPECT_EQ(h.row(r), want) << "row " << r;
    }
}

// A game that waits for the first key, so the test can type a command line whose keys are still
// queued when `screen_routine` starts, as after the command reader; `returned` tells when it is over.
GameHarness::Game after_command(std::function<void(screen::Runtime&)> screen_routine, bool& returned) {
    return [screen_routine, &returned](screen::Runtime& rt) {
        rt.set_screen_mode(12);
        rt.print_line("previous screen");
        rt.sleep_until_key();
        screen_routine(rt);
        returned = true;
        rt.sleep_until_key();
    };
}

TEST(HelpScreen, ShowsBoxAndNeedsTwoPressesAfterTheCommandKeys) {
    // The keys typed for the command, then presses that must not close the screen, then the one that does.
    struct Case {
        const char* command;
        std::vector<std::function<void(GameHarness&)>> holding;
    };
    const auto letter = [](GameHarness& h) { h.press("x"); };
    const auto shift = [](GameHarness& h) { h.press_extended(scan::left_shift, false); };
    const std::vector<Case> cases = {
        {"HELP", {letter}},
        {"H", {shift, shift}},                     // Shift ends the first wait but not the second
        {"HELP HELP HELP HELP HELP", {letter}},  // a full text-key queue is emptied all the same
    };
    for (const auto& c : cases) {
        bool returned = false;
        GameHarness h(after_command([](screen::Runtime& rt) { help_screen(rt); }, returned));
        h.type_line(c.command);
        std::vector<std::string_view> rows{""};
        for (std::string_view line : help_box_lines) rows.push_back(line);
        rows.push_back("");
        rows.push_back(press_any_key_line);
        expect_screen(h, rows);
        for (const auto& hold : c.holding) {
            hold(h);
            EXPECT_FALSE(returned) << c.command;
        }
        h.press("\r");
        EXPECT_TRUE(returned) << c.command;
    }
}

TEST(InventoryScreen, ListsCarriedItemsInOrderAndEndsOnOneNewKey) {
    for (const bool book : {false, true}) {
        GameState state;
        state.has_lantern = state.has_cross = true;
        state.has_book = book;
        bool returned = false;
        GameHarness h(after_command([&state](screen::Runtime& rt) { inventory_screen(rt, state); }, returned));
        h.type_line("I");
        std::vector<std::string_view> rows{inventory_title_line, "", lantern_item_line, cross_item_line};
        if (book) rows.push_back(book_item_line);
        rows.push_back("");
        rows.push_back(press_any_key_line);
        expect_screen(h, rows);
        EXPECT_FALSE(returned) << "book " << book;
        h.press_extended(scan::left_shift, false);
        EXPECT_FALSE(returned) << "book " << book;
        h.press_extended(scan::f1);
        EXPECT_TRUE(returned) << "book " << book;
    }
}

TEST(QuitEnding, ShowsFarewellAndEndsOnOneNewKeyWithCode0) {
    bool returned = false;
    GameHarness h(after_command([](screen::Runtime& rt) { quit_ending(rt); }, returned));
    h.type_line("QUIT");
    std::vector<std::string_view> rows(farewell_lines.begin(), farewell_lines.end());
    rows.resize(29);
    rows.push_back("Press any key to continue");
    expect_screen(h, rows);
    EXPECT_FALSE(h.ended());
    h.press("q");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
    EXPECT_FALSE(returned);
}

// --- Through the whole game ---

constexpr std::string_view hint_line = "If you are stuck just type HELP.";

TEST(GameJourney, HelpNeedsTwoPressesThenTheMainScreenReturns) {
    GameHarness h(game_main);
    play::skip_prologue(h);
    h.type_line("HELP");
    EXPECT_EQ(h.text(4), help_box_lines[2]);
    EXPECT_EQ(h.text(18), press_any_key_line);
    h.press("x");
    EXPECT_EQ(h.text(18), press_any_key_line);
    h.press("y");
    EXPECT_EQ(h.text(16), hint_line);
}

TEST(GameJourney, EveryQuitWordShowsFarewellAndEndsOnOneNewKey) {
    std::vector<std::string_view> rows(farewell_lines.begin(), farewell_lines.end());
    rows.resize(29);
    rows.push_back("Press any key to continue");
    for (std::string_view word : {"END", "QUIT", "EXIT", "Q"}) {
        GameHarness h(game_main);
        play::skip_prologue(h);
        h.type_line(word);
        expect_screen(h, rows);
        EXPECT_FALSE(h.ended()) << word;
        h.press("x");
        EXPECT_TRUE(h.ended()) << word;
        EXPECT_EQ(h.exit_code(), 0) << word;
    }
}

}  // namespace
}  // namespace dk::adventure
