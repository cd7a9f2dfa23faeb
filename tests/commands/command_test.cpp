/*
 * Drives the whole game through the harness and checks how typed command lines are matched and
 * what each one does. Lines must match whole after upper-casing and trimming the ends, so inner
 * double spaces or joined words leave the player in place with an unchanged screen. Movement tests
 * reach a start room with the shortest walk over the move table, then check that a single command
 * moves exactly one step. Further tests cover winning with CAST SPELL, the quit words, the help
 * and inventory screens, and the book's path from room 41 to the win in room 53.
 */
#include "commands/command_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/game_main.hpp"
#include "adventure/victory_text.hpp"
#include "commands/examine_screens.hpp"
#include "support/play.hpp"

namespace dk::commands {
namespace {

using platform::GameHarness;

// Every row of the last frame but the countdown's, which moves with the clock.
std::vector<std::string> screen_without_countdown(const GameHarness& h) {
    std::vector<std::string> rows;
    // Row 2 is blanked in every snapshot so that screens taken at different times still compare
    // equal.
    for (int r = 1; r <= 30; ++r) rows.push_back(r == 2 ? std::string() : h.row(r));
    return rows;
}

TEST(RunCommand, WholeLineMatchingAfterUpperCaseAndTrim) {
    struct Case {
        std::string_view typed;
        int room_after;  // from room 1
    };
    const std::vector<Case> cases = {
        {"GO NORTH", 2}, {"NORTH", 2}, {"N", 2}, {"north", 2}, {"  NORTH   ", 2}, {" go north", 2},
        {"GO  NORTH", 1}, {"GO N", 1}, {"NORTH EAST", 1}, {"NE", 1}, {"NORTHWEST", 1}, {"GONORTH", 1},
        {"EAST", 1}, {"", 1}, {"    ", 1}, {"TALK", 1}, {"USE LANTERN", 1}, {"TAKE CROSS", 1},
        {"LOOK", 1}, {"DROP BOOK", 1}, {"EXAMINE BOOK", 1}, {"EXAMINE GHOST", 1}, {"TAKE BOOK", 1},
        {"USE BOOK", 1}, {"CAST  SPELL", 1}, {"EXAMINE  CROSS", 1},
    };
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);
    // Taken once: each command that does not move must leave every row identical to this snapshot,
    // with no message line either.
    const auto room1 = screen_without_countdown(h);
    for (const Case& c : cases) {
        h.type_line(c.typed);
        ASSERT_FALSE(h.ended()) << "'" << c.typed << "'";
        EXPECT_EQ(play::room_on_screen(h), c.room_after) << "'" << c.typed << "'";
        if (c.room_after == 1) {
            EXPECT_EQ(screen_without_countdown(h), room1) << "'" << c.typed << "' changed the screen";
        } else {
            // Stepping back south returns to room 1, so each case starts from the same room and
            // the same snapshot.
            h.type_line("S");
        }
    }
}

TEST(RunCommand, OneStepPerCommand) {
    struct Case {
        int from;
        std::string_view command;
        int to;
    };
    // Each pair is one move: for example, S from 53 lands in 26 and N from 26 lands back in 53.
    const std::vector<Case> cases = {{3, "N", 4}, {22, "N", 23}, {51, "SOUTH", 52}, {53, "S", 26}, {26, "N", 53}};
    for (const Case& c : cases) {
        GameHarness h(adventure::game_main);
        play::skip_prologue(h);
        play::walk(h, play::shortest_walk(1, c.from));
        ASSERT_EQ(play::room_on_screen(h), c.from);
        h.type_line(c.command);
        EXPECT_EQ(play::room_on_screen(h), c.to) << c.command << " from room " << c.from;
    }
}

// Rows 1 to 26 are the victory text, rows 27 to 29 are blank, and row 30 holds the key prompt.
void expect_victory_screen(const GameHarness& h) {
    for (int r = 1; r <= 26; ++r) {
        EXPECT_EQ(h.text(r), adventure::victory_lines[static_cast<std::size_t>(r - 1)]) << "row " << r;
    }
    for (int r = 27; r <= 29; ++r) EXPECT_EQ(h.text(r), "") << "row " << r;
    EXPECT_EQ(h.text(30), "Press any key to continue");
}

TEST(RunCommand, CastSpellWinsAtOnceAndTheNextKeyEnds) {
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);
    h.type_line("CAST SPELL");
    expect_victory_screen(h);
    EXPECT_FALSE(h.ended());  // the keys of the command itself do not end it
    h.press("x");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
}

TEST(RunCommand, QuitHelpAndInventoryLines) {
    for (std::string_view line : {"END", "QUIT", "EXIT", "Q"}) {
        GameHarness h(adventure::game_main);
        play::skip_prologue(h);
        h.type_line(line);
        EXPECT_EQ(h.text(30), "Press any key to continue") << line;
        h.press("x");
        EXPECT_TRUE(h.ended()) << line;
        EXPECT_EQ(h.exit_code(), 0) << line;
    }
    struct Case {
        std::string_view line;
        std::string_view keys_to_leave;
    };
    for (const Case& c : {Case{"HELP", "xx"}, Case{"H", "xx"}, Case{"INVENTORY", "x"}, Case{"INV", "x"},
                          Case{"ITEMS", "x"}, Case{"I", "x"}}) {
        GameHarness h(adventure::game_main);
        play::skip_prologue(h);
        h.type_line(c.line);
        EXPECT_EQ(play::room_on_screen(h), 0) << c.line << ": main screen still shown";
        // Presses all keys but the last: "xx" presses one x, so help must still be shown; "x"
        // presses nothing.
        h.press(c.keys_to_leave.substr(1));
        EXPECT_EQ(play::room_on_screen(h), 0) << c.line << ": left too early";
        h.press("x");
        // Room 1 on row 18 again means the main screen has come back.
        EXPECT_EQ(play::room_on_screen(h), 1) << c.line;
        EXPECT_FALSE(h.ended());
    }
}

// The book from room 41 to room 53, with the checks that depend on room and book on the way.
TEST(RunCommand, BookJourney) {
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);
    // Visits room 53 without the book first, so USE BOOK there must neither win nor move the
    // player.
    play::walk(h, play::shortest_walk(1, 53));
    ASSERT_EQ(play::room_on_screen(h), 53);
    h.type_line("USE BOOK");  // not carried yet
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(play::room_on_screen(h), 53);

    play::walk(h, play::shortest_walk(53, 41));
    ASSERT_EQ(play::room_on_screen(h), 41);
    const std::string book_line = "-A centuries old book that holds an anicent knowledge.";
    // While the book lies in room 41, its line ends the room block, and the prompt drops to row
    // 25.
    EXPECT_EQ(h.text(24), book_line);
    EXPECT_EQ(h.text(25), ">");

    h.type_line("EXAMINE BOOK");  // lying here: the short text only
    EXPECT_EQ(h.text(2), short_book_lines[0]);
    h.press("x");
    EXPECT_EQ(play::room_on_screen(h), 41);

    h.type_line("TAKE BOOK");
    // Once the book is taken, the block loses that line: the rule is on row 23 and the prompt on
    // row 24.
    EXPECT_EQ(h.text(23), std::string(79, '_'));
    EXPECT_EQ(h.text(24), ">");
    EXPECT_EQ(h.text(25), "");
    EXPECT_EQ(h.text(3), "-You take the old Spell Book.");

    h.type_line("TAKE BOOK");  // a second time: nothing
    EXPECT_EQ(h.text(24), ">");
    EXPECT_EQ(h.text(3), "");

    // A carried book examined in its own room shows the long text first, then the short one, each
    // closed by one key.
    h.type_line("EXAMINE BOOK");  // carried, in room 41: long text, then short text
    EXPECT_EQ(h.text(2), book_lines[0]);
    h.press("x");
    EXPECT_EQ(h.text(2), short_book_lines[0]);
    h.press("x");
    EXPECT_EQ(play::room_on_screen(h), 41);

    h.type_line("USE BOOK");  // carried, but not in room 53
    EXPECT_FALSE(h.ended());
    EXPECT_EQ(play::room_on_screen(h), 41);

    play::walk(h, play::shortest_walk(41, 53));
    ASSERT_EQ(play::room_on_screen(h), 53);
    h.type_line("USE BOOK");
    expect_victory_screen(h);
    h.press("x");
    EXPECT_TRUE(h.ended());
    EXPECT_EQ(h.exit_code(), 0);
}

}  // namespace
}  // namespace dk::commands
