#include "adventure/main_loop.hpp"

#include <array>
#include <span>
#include <string>

#include "commands/command_table.hpp"
#include "screen/strings.hpp"
#include "screen/text_checks.hpp"
#include "world/rooms.hpp"

namespace dk::adventure {

namespace {

// Rows 6 to 8; the sides are broken bars (0xA6).
constexpr std::array<std::string_view, 3> title_box{
    "            +----------------------------+",
    "            \xA6     DUNMARROW KEEP         \xA6",
    "            +----------------------------+",
};
static_assert(screen::lines_fit(title_box));

// Rows 9 to 11, above the compass.
constexpr std::array<std::string_view, 3> gap_rows{"", "", ""};
// Rows 15 to 17, between the compass and the room block.
constexpr std::array<std::string_view, 3> hint_rows{"", "If you are stuck just type HELP.", ""};

// The compass: the N and S rows put their letter in column 39; the bar row is 80 columns
// with W in column 37, "+" in 39 and E in 41.
constexpr int compass_indent = 38;
constexpr std::string_view bar_left = "][][][][][][][][][][][][][][][][][] ";
constexpr std::string_view bar_middle = " + ";
constexpr std::string_view bar_right = " ][][][][][][][][][][][][][][][][][][][";
static_assert(bar_left.size() + 1 + bar_middle.size() + 1 + bar_right.size() == 80);

// Rows 1 to 5: empty but for the notice, which stands on row 3 while there is one.
void print_top_rows(screen::Runtime& rt, std::string_view notice) {
    const std::array<std::string_view, 5> rows{"", "", notice, "", ""};
    rt.print_lines(rows);
}

bool names(std::string_view exits, std::string_view direction) {
    return screen::find_substring(exits, direction) != 0;
}

}  // namespace

void print_compass(screen::Runtime& rt, std::string_view exits) {
    const bool north = names(exits, "NORTH");
    const bool west = names(exits, "WEST");
    const bool east = names(exits, "EAST");
    const bool south = names(exits, "SOUTH");
    const std::string indent = screen::make_spaces(compass_indent);
    rt.print_line(indent + (north ? "N" : ""));
    std::string bar(bar_left);
    bar += west ? 'W' : ' ';
    bar += bar_middle;
    bar += east ? 'E' : ' ';
    bar += bar_right;
    rt.print_line(bar);
    rt.print_line(indent + (south ? "S" : ""));
}

void draw_main_screen(screen::Runtime& rt, const GameState& state) {
    rt.clear_screen();
    print_top_rows(rt, state.notice);
    rt.print_lines(title_box);
    rt.print_lines(gap_rows);
    print_compass(rt, state.exits_of(state.current_room));
    rt.print_lines(hint_rows);
    world::describe_room(rt, state.current_room, state.has_book);
}

void main_loop(screen::Runtime& rt, GameState& state) {
    for (;;) {
        draw_main_screen(rt, state);
        commands::run_command(rt, state);
    }
}

}  // namespace dk::adventure
