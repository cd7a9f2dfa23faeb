#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "adventure/game_main.hpp"
#include "support/play.hpp"
#include "world/rooms.hpp"

namespace dk::world {
namespace {

using platform::GameHarness;

// The main screen below the hint line: the room block from row 18 (title line, description,
// rule, and in room 41 the book line while the book lies there), the prompt under it and nothing
// further down. The title line and the rule reach column 80 in rooms 1 to 10, column 79 after.
void expect_block(const GameHarness& h, int number) {
    const std::size_t width = number <= 10 ? 80 : 79;
    EXPECT_EQ(h.text(play::block_row).size(), width) << "room " << number << ": title line";
    int row = play::block_row + 1;
    for (std::string_view line : description_lines(room(number))) EXPECT_EQ(h.text(row++), line) << "room " << number;
    EXPECT_EQ(h.text(row++), std::string(width, '_')) << "room " << number << ": rule";
    if (number == book_room) {
        EXPECT_EQ(h.text(row++), "-A centuries old book that holds an anicent knowledge.");
    }
    EXPECT_EQ(h.text(row), ">") << "room " << number << ": prompt row";
    EXPECT_GE(row, 23);
    EXPECT_LE(row, 25);
    for (++row; row <= 30; ++row) EXPECT_EQ(h.text(row), "") << "room " << number << " row " << row;
}

// Two underscores, the title, then underscores to the width; room 1's title ends in a blank.
TEST(RoomBlocks, TitleLinesOnTheMainScreen) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "__The Foreboding Gate " + std::string(58, '_')},
        {2, "__The Overgrown Courtyard" + std::string(55, '_')},
        {11, "__The Lurking Cellar" + std::string(59, '_') + " "},
    };
    for (const auto& [number, line] : cases) {
        GameHarness h(adventure::game_main);
        play::skip_prologue(h);
        play::walk(h, play::shortest_walk(1, number));
        EXPECT_EQ(h.row(play::block_row), line);
    }
}

// Visits every room once by walking the map from room 1 and checks each block as it shows.
TEST(RoomBlocks, EveryRoomOnItsMainScreen) {
    GameHarness h(adventure::game_main);
    play::skip_prologue(h);
    std::array<bool, room_count + 1> seen{};
    int blocks_checked = 0;

    const std::function<void(int)> visit = [&](int number) {
        seen[static_cast<std::size_t>(number)] = true;
        ASSERT_EQ(play::room_on_screen(h), number);
        expect_block(h, number);
        ++blocks_checked;
        for (const Direction direction : {Direction::north, Direction::east, Direction::south, Direction::west}) {
            const std::optional<int> next = destination(number, direction);
            if (!next || seen[static_cast<std::size_t>(*next)]) continue;
            h.type_line(play::letter(direction));
            visit(*next);
            h.type_line(play::letter(opposite(direction)));
            ASSERT_EQ(play::room_on_screen(h), number);
        }
    };
    visit(1);
    EXPECT_EQ(blocks_checked, 53);
}

TEST(RoomBlocks, FullWidthLinesAndRules) {
    struct Case {
        int room;
        std::vector<std::string_view> walk;
    };
    const std::vector<Case> cases = {
        {6, {"N", "E", "N", "N", "E", "S", "E"}},
        {8, {"N", "E", "N", "N", "E", "E"}},
        {10, {"N", "E", "N", "N", "N"}},
        {11, {"N", "E", "N", "N", "W"}},
    };
    for (const Case& c : cases) {
        GameHarness h(adventure::game_main);
        play::skip_prologue(h);
        play::walk(h, c.walk);
        ASSERT_EQ(play::room_on_screen(h), c.room);
        const Room& r = room(c.room);
        if (c.room == 6 || c.room == 8) {
            // The 80-character second line fills its row; the third follows on the next row.
            EXPECT_EQ(h.row(20), description_lines(r)[1]);
            EXPECT_EQ(h.text(21), description_lines(r)[2]);
            EXPECT_EQ(h.text(23), ">");
        }
        // Rooms 1 to 10 rule to column 80, rooms 11 to 53 to column 79.
        const int rule_row = play::block_row + 1 + static_cast<int>(description_lines(r).size());
        const char last = c.room <= 10 ? '_' : ' ';
        EXPECT_EQ(h.cell(play::block_row, 79), '_');
        EXPECT_EQ(h.cell(rule_row, 79), '_');
        EXPECT_EQ(h.cell(play::block_row, 80), last) << "room " << c.room;
        EXPECT_EQ(h.cell(rule_row, 80), last) << "room " << c.room;
    }
}

}  // namespace
}  // namespace dk::world
