/*
 * Runs one command step. It prints the prompt, reads a line against the countdown deadline, clears
 * the notice, upper-cases and trims the line, then tests it against each entry of command_table in
 * order. A check fires when the line equals one of its listed lines and that entry's condition
 * holds on the state as it stands when the check is reached. An earlier handler can therefore
 * change which later checks fire. Each check's Then value decides whether testing goes on.
 */
#include <algorithm>
#include <string>

#include "adventure/screens.hpp"
#include "commands/command_table.hpp"
#include "commands/examine.hpp"
#include "countdown/read_timed_command.hpp"
#include "screen/strings.hpp"

namespace dk::commands {

namespace {

using screen::Runtime;
using world::Direction;

constexpr std::string_view prompt = "> ";

// Conditions for the Accepts entries; always leaves the decision to the line alone.
bool always(const GameState&) { return true; }
bool has_lantern(const GameState& s) { return s.has_lantern; }
bool has_cross(const GameState& s) { return s.has_cross; }
bool has_book(const GameState& s) { return s.has_book; }
bool in_book_room(const GameState& s) { return s.current_room == world::book_room; }
bool in_final_room(const GameState& s) { return s.current_room == world::final_room; }
// TAKE BOOK works only once: after take_book sets has_book, this condition fails.
bool book_lies_here(const GameState& s) { return s.current_room == world::book_room && !s.has_book; }
bool book_in_final_room(const GameState& s) { return s.current_room == world::final_room && s.has_book; }

// Moves the player one step when the room has a move that way.
void go(GameState& state, Direction direction) {
    // destination gives no value when the room has no exit that way; current_room then stays the
    // same, so the move check does not end the step.
    if (const auto to = world::destination(state.current_room, direction)) state.current_room = *to;
}

bool matches(const Check& check, std::string_view line, const GameState& state) {
    return std::ranges::any_of(check.accepts, [&](const Accepts& a) {
        // The condition is evaluated only for an alternative whose line list contains the line.
        return std::ranges::find(a.lines, line) != a.lines.end() && a.condition(state);
    });
}

}  // namespace

// The lines here are upper case with no outer spaces, to match the normalised command. For
// example, a typed "  go north " becomes "GO NORTH" and fires the fourth check.
const std::array<Check, 14> command_table{{
    {{{{"END", "QUIT", "EXIT", "Q"}, always}}, [](Runtime& rt, GameState&) { adventure::quit_ending(rt); }, Then::end},
    {{{{"HELP", "H"}, always}}, [](Runtime& rt, GameState&) { adventure::help_screen(rt); }, Then::next_check},
    {{{{"INVENTORY", "INV", "ITEMS", "I"}, always}},
     [](Runtime& rt, GameState& s) { adventure::inventory_screen(rt, s); }, Then::next_check},
    {{{{"GO NORTH", "NORTH", "N"}, always}}, [](Runtime&, GameState& s) { go(s, Direction::north); }, Then::end_if_moved},
    {{{{"GO EAST", "EAST", "E"}, always}}, [](Runtime&, GameState& s) { go(s, Direction::east); }, Then::end_if_moved},
    {{{{"GO SOUTH", "SOUTH", "S"}, always}}, [](Runtime&, GameState& s) { go(s, Direction::south); }, Then::end_if_moved},
    {{{{"GO WEST", "WEST", "W"}, always}}, [](Runtime&, GameState& s) { go(s, Direction::west); }, Then::end_if_moved},
    {{{{"EXAMINE LANTERN"}, has_lantern}}, [](Runtime& rt, GameState&) { show_examine_screen(rt, lantern_screen); },
     Then::next_check},
    {{{{"EXAMINE CROSS"}, has_cross}}, [](Runtime& rt, GameState&) { show_examine_screen(rt, cross_screen); },
     Then::next_check},
    {{{{"EXAMINE BOOK"}, has_book}}, [](Runtime& rt, GameState&) { show_examine_screen(rt, book_screen); },
     Then::next_check},
    {{{{"EXAMINE BOOK"}, in_book_room}}, [](Runtime& rt, GameState&) { show_examine_screen(rt, short_book_screen); },
     Then::next_check},
    {{{{"EXAMINE GHOST"}, in_final_room}}, [](Runtime& rt, GameState&) { show_examine_screen(rt, ghost_screen); },
     Then::next_check},
    {{{{"TAKE BOOK"}, book_lies_here}}, take_book, Then::next_check},
    {{{{"CAST SPELL"}, always}, {{"USE BOOK"}, book_in_final_room}},
     [](Runtime& rt, GameState&) { adventure::victory_ending(rt); }, Then::end},
}};

void run_command(Runtime& rt, GameState& state) {
    rt.fit_text_on_line(prompt);
    rt.print_text(prompt, false);
    state.command_line = countdown::read_timed_command(rt, state.deadline);
    // A notice lasts for one drawing of the main screen: it is cleared on each new command and
    // stays empty unless a handler such as take_book sets it again.
    state.notice = {};
    state.command_line = std::string(screen::trim_left(screen::trim_right(screen::upper_case(state.command_line))));

    for (const Check& check : command_table) {
        if (!matches(check, state.command_line, state)) continue;
        const int room_before = state.current_room;
        check.handler(rt, state);
        const bool moved = state.current_room != room_before;
        // Handlers marked end leave the program, so this return takes effect for a successful
        // move; a failed move goes on to the later checks.
        if (check.then == Then::end || (check.then == Then::end_if_moved && moved)) return;
    }
}

}  // namespace dk::commands
