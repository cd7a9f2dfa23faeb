/*
 * Runs game_main inside a GameHarness and compares the text it draws. The first test checks the
 * window title and icon, skips the prologue, compares all 30 rows of the first main screen, then
 * checks single cells and the cursor. The second test walks set direction sequences from the gate
 * and checks that the compass rows show a letter only for the exits of the room reached. Each case
 * builds its own harness, so no game state carries over between cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "adventure/game_main.hpp"
#include "support/play.hpp"

namespace dk::adventure {
namespace {

using platform::GameHarness;

TEST(StartUp, TitleAndFirstMainScreenRowByRow) {
    GameHarness h(game_main);
    EXPECT_EQ(h.host().title, "Dunmarrow Keep - v1.0");
    EXPECT_TRUE(h.host().icon_set);
    h.advance(600);  // time on the prologue does not count against the limit
    play::skip_prologue(h);

    const std::string box_edge = std::string(12, ' ') + "+" + std::string(28, '-') + "+";
    const std::string box_middle = std::string(12, ' ') + "\xA6     DUNMARROW KEEP         \xA6";
    const std::string bar = "][][][][][][][][][][][][][][][][][]   +   ][][][][][][][][][][][][][][][][][][][";
    const std::string underscores80(80, '_');
    // Rows 18 to 23 are describe_room's block for room 1. They are the 22-character title prefix
    // padded with 58 underscores to width 80, the four description lines and an 80-underscore
    // rule. Row 24 holds the prompt.
    const std::vector<std::string> expected = {
        "", std::string(31, ' ') + " [   120: 0  ]", "", "", "",
        box_edge, box_middle, box_edge,
        "", "", "",
        std::string(38, ' ') + "N", bar, "",
        "", "If you are stuck just type HELP.", "",
        "__The Foreboding Gate " + std::string(58, '_'),
        "    Rusted iron gates loom before you, their bars bent like grasping fingers.",
        "    Beyond them the manor's garden lies choked and overgrown, a tangle of thorn",
        "    and dead ivy. A cold wind stirs, and the gates creak and sway on old hinges",
        "    as if beckoning you in\x97or warning you away.",
        underscores80,
        ">", "", "", "", "", "", "",
    };
    ASSERT_EQ(expected.size(), 30u);
    ASSERT_EQ(bar.size(), 80u);
    // Screen rows are 1-based, so row r is compared with expected[r - 1].
    for (int r = 1; r <= 30; ++r) {
        EXPECT_EQ(h.text(r), expected[static_cast<std::size_t>(r - 1)]) << "row " << r;
    }
    EXPECT_EQ(h.row(2).substr(31, 14), " [   120: 0  ]");  // the countdown from column 32

    // Broken bars at columns 13 and 42; the compass bar row fills all 80 columns.
    EXPECT_EQ(static_cast<unsigned char>(h.cell(7, 13)), 0xA6);
    EXPECT_EQ(static_cast<unsigned char>(h.cell(7, 42)), 0xA6);
    EXPECT_EQ(h.text(7).substr(18, 14), "DUNMARROW KEEP");
    EXPECT_EQ(h.row(13), bar);
    EXPECT_EQ(h.cell(13, 39), '+');
    EXPECT_EQ(h.cell(13, 80), '[');
    EXPECT_EQ(h.cell(12, 39), 'N');
    EXPECT_EQ(h.row(24).substr(0, 2), "> ");
    EXPECT_EQ(h.runtime().get_cursor_row(), 3);  // where the reader left it
}

struct CompassCase {
    std::vector<std::string_view> walk;
    int room;
    // The letters follow the screen layout rather than Direction order. North is on row 12, west
    // and east sit either side of the '+' on row 13, and south is on row 14. A space means no exit
    // that way.
    char north, west, east, south;
};

TEST(MainScreen, CompassShowsTheExitsOfTheRoom) {
    // Traced through the move table: N, E, N, N leads 1→2→3→4→9, and room 9 has all four exits.
    // Adding E, S, E leads on 9→7→5→6, and room 6 has only a west move.
    const std::vector<CompassCase> cases = {
        {{}, 1, 'N', ' ', ' ', ' '},
        {{"N", "E", "N", "N", "E", "S", "E"}, 6, ' ', 'W', ' ', ' '},
        {{"N", "E", "N", "N"}, 9, 'N', 'W', 'E', 'S'},
    };
    for (const CompassCase& c : cases) {
        GameHarness h(game_main);
        play::skip_prologue(h);
        play::walk(h, c.walk);
        ASSERT_EQ(play::room_on_screen(h), c.room);
        EXPECT_EQ(h.row(12), std::string(38, ' ') + c.north + std::string(41, ' ')) << "room " << c.room;
        EXPECT_EQ(h.row(14), std::string(38, ' ') + c.south + std::string(41, ' ')) << "room " << c.room;
        const std::string bar = h.row(13);
        // Columns 36 to 42 of the bar are a space, the west letter, a space, '+', a space, the
        // east letter and a space. The 35-character left fill and the 38-character right fill stay
        // the same in every room.
        EXPECT_EQ(bar.substr(35, 7), std::string(" ") + c.west + " + " + c.east + " ") << "room " << c.room;
        EXPECT_EQ(bar.substr(0, 35), "][][][][][][][][][][][][][][][][][]");
        EXPECT_EQ(bar.substr(42), "][][][][][][][][][][][][][][][][][][][");
    }
}

}  // namespace
}  // namespace dk::adventure
