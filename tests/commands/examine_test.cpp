#include "commands/examine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "adventure/game_main.hpp"
#include "adventure/help_text.hpp"
#include "platform/headless.hpp"
#include "screen/keys.hpp"
#include "support/play.hpp"
#include "world/rooms.hpp"

namespace dk::commands {
namespace {

using platform::GameHarness;

constexpr std::string_view take_message = "-You take the old Spell Book.";

// Row 1 holds the header, the text lines follow from row 2, and every other row is empty.
void expect_shown(const GameHarness& h, const ExamineScreen& shown) {
    const int last_text_row = 1 + static_cast<int>(shown.text_lines.size());
    for (int r = 1; r <= screen::mode12_rows; ++r) {
        std::string want(r == 1                ? shown.header
                         : r <= last_text_row ? shown.text_lines[static_cast<std::size_t>(r - 2)]
                                              : "");
        want.resize(screen::screen_columns, ' ');
        EXPECT_EQ(h.row(r), want) << shown.header << " row " << r;
    }
}

TEST(ExamineScreens, HeaderThenTextLinesAndOneNewKeyEndsThem) {
    for (const ExamineScreen* shown : {&lantern_screen, &cross_screen, &book_screen, &short_book_screen, &ghost_screen}) {
        bool returned = false;
        GameHarness h([&](screen::Runtime& rt) {
            rt.set_screen_mode(12);
            rt.print_line("previous screen");
            rt.sleep_until_key();  // the command line's keys are still queued when the screen starts
            show_examine_screen(rt, *shown);
            returned = true;
            rt.sleep_until_key();
        });
        h.type_line("EXAMINE BOOK");
        expect_shown(h, *shown);
        h.press_extended(screen::scan::left_shift, false);
        EXPECT_FALSE(returned) << shown->header;
        h.press("x");
        EXPECT_TRUE(returned) << shown->header;
    }
}

// --- Through the whole game ---

TEST(GameJourney, ExamineBookInItsFourSituationsAndTakingTheBook) {
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);

    // Not carried, away from the library: nothing happens.
    h.type_line("EXAMINE BOOK");
    EXPECT_EQ(play::room_on_screen(h), 1);

    play::walk(h, play::gate_to_library);
    ASSERT_EQ(play::room_on_screen(h), world::book_room);

    // Not carried, in the library: the closing lines alone.
    h.type_line("EXAMINE BOOK");
    expect_shown(h, short_book_screen);
    h.press("x");
    EXPECT_EQ(play::room_on_screen(h), world::book_room);

    h.type_line("TAKE BOOK");
    EXPECT_EQ(play::room_on_screen(h), world::book_room);

    // Carried, in the library: the long screen, then the short one, each on its own key.
    h.type_line("EXAMINE BOOK");
    expect_shown(h, book_screen);
    h.press("x");
    expect_shown(h, short_book_screen);
    h.press("x");
    EXPECT_EQ(play::room_on_screen(h), world::book_room);

    h.type_line("I");
    EXPECT_EQ(h.text(5), adventure::book_item_line);
    h.press("x");

    // Carried, elsewhere: the long screen alone.
    h.type_line("N");
    ASSERT_NE(play::room_on_screen(h), world::book_room);
    h.type_line("EXAMINE BOOK");
    expect_shown(h, book_screen);
    h.press("x");
    EXPECT_EQ(h.text(16), "If you are stuck just type HELP.");
}

// The player sees the take message on row 3 of the next main screen, above a block without the
// book line; it stays while the next command is typed and is gone from the screen after it.
TEST(TakeBook, MessageOnRow3OfTheNextMainScreenUntilTheNextCommand) {
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);
    h.type_line("TAKE BOOK");  // away from the library: nothing
    EXPECT_EQ(h.text(3), "");

    play::walk(h, play::gate_to_library);
    ASSERT_EQ(play::room_on_screen(h), world::book_room);
    h.type_line("TAKE BOOK");
    EXPECT_EQ(play::room_on_screen(h), world::book_room);
    EXPECT_EQ(h.text(3), take_message);
    EXPECT_EQ(h.text(24), ">");  // right below the rule: the book line is gone
    h.advance(2.0);
    h.press("lo");
    EXPECT_EQ(h.text(3), take_message);
    EXPECT_EQ(h.text(24), "> LO");

    h.type_line("ok");
    EXPECT_EQ(play::room_on_screen(h), world::book_room);
    EXPECT_EQ(h.text(3), "");
    h.type_line("TAKE BOOK");  // carried already: nothing
    EXPECT_EQ(h.text(3), "");
}

}  // namespace
}  // namespace dk::commands
