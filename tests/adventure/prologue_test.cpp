#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "adventure/game_main.hpp"
#include "adventure/prologue_text.hpp"
#include "adventure/screens.hpp"
#include "platform/headless.hpp"

namespace dk::adventure {
namespace {

using platform::GameHarness;

// The shown rows from row 1 on hold `lines`, and every row after them up to 30 is empty.
template <std::size_t N>
void expect_page(const GameHarness& h, const std::array<std::string_view, N>& lines) {
    for (int r = 1; r <= screen::mode12_rows; ++r) {
        std::string want(r <= static_cast<int>(N) ? lines[r - 1] : "");
        want.resize(screen::screen_columns, ' ');
        EXPECT_EQ(h.row(r), want) << "row " << r;
    }
}

// The prologue on the screen as the start-up leaves it; `wait_first` lets keys queue before page 1.
GameHarness::Game prologue_game(bool& finished, bool wait_first = false) {
    return [&finished, wait_first](screen::Runtime& rt) {
        rt.set_screen_mode(12);
        if (wait_first) rt.sleep_until_key();
        show_prologue(rt);
        finished = true;
        rt.sleep_until_key();
    };
}

TEST(Prologue, TwoPagesEachHeldForTwoPresses) {
    bool finished = false;
    GameHarness h(prologue_game(finished));
    expect_page(h, prologue_page1);
    EXPECT_NE(h.cell(17, 80), ' ');  // the 80-byte story line fills its row
    EXPECT_EQ(h.text(18), std::string(prologue_page1[17]));
    EXPECT_EQ(h.text(22), "");
    EXPECT_EQ(h.text(23), "Press 'Enter' Continue with the story...");
    EXPECT_EQ(h.cell(5, 80), ' ');

    h.press("\r");
    expect_page(h, prologue_page1);
    h.press("\r");
    expect_page(h, prologue_page2);
    EXPECT_EQ(h.text(16), " Press 'Enter' to Begin Your Descent into the Dunmarrow Keep.");
    h.press("\r");
    EXPECT_FALSE(finished);
    expect_page(h, prologue_page2);
    h.press("\r");
    EXPECT_TRUE(finished);
}

// Nothing empties the text-key queue: keys queued before or between the pages count towards the waits.
TEST(Prologue, QueuedKeysCountTowardsTheWaits) {
    struct Case {
        bool keys_before_page1;
        std::string_view burst;  // typed at once; leaves page 2 shown
        int presses_left;
    };
    for (const Case& c : {Case{false, "abc", 1}, Case{true, "ab", 2}}) {
        bool finished = false;
        GameHarness h(prologue_game(finished, c.keys_before_page1));
        h.press(c.burst);
        expect_page(h, prologue_page2);
        for (int i = 1; i < c.presses_left; ++i) h.press("\r");
        EXPECT_FALSE(finished) << c.burst;
        h.press("\r");
        EXPECT_TRUE(finished) << c.burst;
    }
}

TEST(GameJourney, CountdownStartsFromTheFullTimeHoweverLongThePrologueStays) {
    GameHarness h(game_main);
    h.advance(5 * 3600.0);
    h.press("  ");
    h.advance(3 * 3600.0);
    h.press("  ");
    EXPECT_EQ(h.row(2).substr(31, 14), " [   120: 0  ]");
}

}  // namespace
}  // namespace dk::adventure
