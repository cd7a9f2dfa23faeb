#include <algorithm>
#include <string>

#include "adventure/screens.hpp"
#include "commands/command_table.hpp"
#include "commands/examine.hpp"
#include "countdown/read_timed_command.hpp"
#include "screen/strings.hpp"

namespace dk::commands {

namespace handlers {

bool quit(screen::Runtime& rt, GameState&) { adventure::quit_ending(rt); }
bool help(screen::Runtime& rt, GameState&) {
    adventure::help_screen(rt);
    return false;
}
bool inventory(screen::Runtime& rt, GameState& state) {
    adventure::inventory_screen(rt, state);
    return false;
}
bool take_book(screen::Runtime& rt, GameState& state) {
    commands::take_book(rt, state);
    return false;
}
bool win(screen::Runtime& rt, GameState&) { adventure::victory_ending(rt); }

}  // namespace handlers

namespace {

constexpr std::string_view prompt = "> ";

bool accepts(const Accepts& accepts, std::string_view line, const GameState& state) {
    return std::ranges::find(accepts.lines, line) != accepts.lines.end() && accepts.condition(state);
}

// True when `line` is one of the check's accepted lines whose condition holds now.
bool check_matches(const Check& check, std::string_view line, const GameState& state) {
    return accepts(check.accepts, line, state) || accepts(check.also_accepts, line, state);
}

}  // namespace

void run_command(screen::Runtime& rt, GameState& state) {
    rt.fit_text_on_line(prompt);
    rt.print_text(prompt, false);
    state.command_line = countdown::read_timed_command(rt, state.deadline);
    state.notice = {};
    const std::string upper = screen::upper_case(state.command_line);
    state.command_line = std::string(screen::trim_left(screen::trim_right(upper)));

    for (const Check& check : command_table) {
        if (!check_matches(check, state.command_line, state)) continue;
        const bool moved = check.handler(rt, state);
        if (moved && check.then == Then::end_after_move) return;
    }
}

}  // namespace dk::commands
