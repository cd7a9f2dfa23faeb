#include "commands/examine.hpp"

#include <string_view>

namespace dk::commands {

namespace {

constexpr std::string_view take_book_line = "-You take the old Spell Book.";

}  // namespace

void show_examine_screen(screen::Runtime& rt, const ExamineScreen& screen) {
    rt.clear_screen();
    rt.print_line(screen.header);
    rt.print_lines(screen.text_lines);
    rt.flush_typed_keys();
    rt.wait_for_key();
}

void take_book(screen::Runtime& rt, adventure::GameState& state) {
    state.has_book = true;
    rt.print_line(take_book_line);
    // The main screen is redrawn at once; the notice keeps the line readable on it.
    state.notice = take_book_line;
}

}  // namespace dk::commands
