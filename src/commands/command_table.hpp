#pragma once
// The command step: the prompt, one command line read with the countdown, and the fixed checks
// that the line is matched against, whole, in their order.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "adventure/game_state.hpp"
#include "commands/examine.hpp"
#include "screen/runtime.hpp"
#include "world/map.hpp"
#include "world/rooms.hpp"

namespace dk::commands {

using adventure::GameState;

// What follows a check's handler.
enum class Then {
    next_check,      // the later checks run too
    end_after_move,  // the checks end when the handler moved the player, else the later checks run
    never_returns,   // the handler ends the program
};

using Condition = bool (*)(const GameState&);
// Runs a check's action; returns true when it moved the player.
using Handler = bool (*)(screen::Runtime&, GameState&);

// Lines accepted as a whole, with the further condition that must hold when the check is reached.
struct Accepts {
    std::span<const std::string_view> lines;
    Condition condition;
};

struct Check {
    Accepts accepts;
    Accepts also_accepts;  // a second alternative with lines and condition of its own; no lines when none
    Handler handler;
    Then then;
};

using CommandTable = std::array<Check, 14>;

// The handlers of the checks, each in the shape the table calls.
namespace handlers {
bool quit(screen::Runtime& rt, GameState& state);
bool help(screen::Runtime& rt, GameState& state);
bool inventory(screen::Runtime& rt, GameState& state);
// Moves the player one step in `direction` when the room has such a move.
template <world::Direction direction>
bool move(screen::Runtime&, GameState& state) {
    return world::take_move(state, direction);
}
// Shows one examine screen and waits for its key.
template <const ExamineScreen& shown>
bool examine(screen::Runtime& rt, GameState&) {
    show_examine_screen(rt, shown);
    return false;
}
bool take_book(screen::Runtime& rt, GameState& state);
bool win(screen::Runtime& rt, GameState& state);
}  // namespace handlers

namespace lines {
inline constexpr std::array<std::string_view, 4> quit{"END", "QUIT", "EXIT", "Q"};
inline constexpr std::array<std::string_view, 2> help{"HELP", "H"};
inline constexpr std::array<std::string_view, 4> inventory{"INVENTORY", "INV", "ITEMS", "I"};
inline constexpr std::array<std::string_view, 1> examine_lantern{"EXAMINE LANTERN"};
inline constexpr std::array<std::string_view, 1> examine_cross{"EXAMINE CROSS"};
inline constexpr std::array<std::string_view, 1> examine_book{"EXAMINE BOOK"};
inline constexpr std::array<std::string_view, 1> examine_ghost{"EXAMINE GHOST"};
inline constexpr std::array<std::string_view, 1> take_book{"TAKE BOOK"};
inline constexpr std::array<std::string_view, 1> cast_spell{"CAST SPELL"};
inline constexpr std::array<std::string_view, 1> use_book{"USE BOOK"};
constexpr std::span<const std::string_view> direction(world::Direction d) {
    return world::direction_checks[static_cast<std::size_t>(d)].words;
}
}  // namespace lines

namespace conditions {
constexpr bool always(const GameState&) { return true; }
constexpr bool has_lantern(const GameState& s) { return s.has_lantern; }
constexpr bool has_cross(const GameState& s) { return s.has_cross; }
constexpr bool has_book(const GameState& s) { return s.has_book; }
constexpr bool in_book_room(const GameState& s) { return s.current_room == world::book_room; }
constexpr bool in_final_room(const GameState& s) { return s.current_room == world::final_room; }
constexpr bool book_lies_here(const GameState& s) { return s.current_room == world::book_room && !s.has_book; }
constexpr bool book_in_final_room(const GameState& s) { return s.current_room == world::final_room && s.has_book; }
}  // namespace conditions

// The checks, in the order the command step runs them.
inline constexpr CommandTable command_table{{
    {{lines::quit, conditions::always}, {}, handlers::quit, Then::never_returns},
    {{lines::help, conditions::always}, {}, handlers::help, Then::next_check},
    {{lines::inventory, conditions::always}, {}, handlers::inventory, Then::next_check},
    {{lines::direction(world::Direction::north), conditions::always}, {}, handlers::move<world::Direction::north>, Then::end_after_move},
    {{lines::direction(world::Direction::east), conditions::always}, {}, handlers::move<world::Direction::east>, Then::end_after_move},
    {{lines::direction(world::Direction::south), conditions::always}, {}, handlers::move<world::Direction::south>, Then::end_after_move},
    {{lines::direction(world::Direction::west), conditions::always}, {}, handlers::move<world::Direction::west>, Then::end_after_move},
    {{lines::examine_lantern, conditions::has_lantern}, {}, handlers::examine<lantern_screen>, Then::next_check},
    {{lines::examine_cross, conditions::has_cross}, {}, handlers::examine<cross_screen>, Then::next_check},
    {{lines::examine_book, conditions::has_book}, {}, handlers::examine<book_screen>, Then::next_check},
    {{lines::examine_book, conditions::in_book_room}, {}, handlers::examine<short_book_screen>, Then::next_check},
    {{lines::examine_ghost, conditions::in_final_room}, {}, handlers::examine<ghost_screen>, Then::next_check},
    {{lines::take_book, conditions::book_lies_here}, {}, handlers::take_book, Then::next_check},
    {{lines::cast_spell, conditions::always}, {lines::use_book, conditions::book_in_final_room}, handlers::win,
     Then::never_returns},
}};

// Prints the prompt, reads and normalises one command and runs the checks; returns to the
// main loop unless the command ended the program.
void run_command(screen::Runtime& rt, GameState& state);

namespace detail {

// Every accepted line belongs to one check, except "EXAMINE BOOK", which checks 10 and 11 share.
constexpr bool accepted_lines_are_distinct() {
    std::array<std::string_view, 32> seen{};
    std::size_t count = 0;
    for (const Check& check : command_table) {
        for (const Accepts* accepts : {&check.accepts, &check.also_accepts}) {
            for (std::string_view line : accepts->lines) {
                for (std::size_t i = 0; i < count; ++i) {
                    if (seen[i] == line && line != "EXAMINE BOOK") return false;
                }
                if (count == seen.size()) return false;
                seen[count++] = line;
            }
        }
    }
    return count == 30;
}

constexpr bool every_check_has_lines() {
    for (const Check& check : command_table) {
        if (check.accepts.lines.empty()) return false;
    }
    return true;
}

}  // namespace detail

static_assert(detail::accepted_lines_are_distinct());
static_assert(detail::every_check_has_lines());

}  // namespace dk::commands
