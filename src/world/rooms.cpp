#include "world/rooms.hpp"

#include <string>

namespace dk::world {

namespace {

// Two underscores, the title, then underscores up to the rule width.
std::string title_line(const Room& r) {
    std::string line = "__";
    line += r.title;
    line.resize(static_cast<std::size_t>(r.rule_width), '_');
    return line;
}

}  // namespace

void describe_room(screen::Runtime& rt, const adventure::GameState& state) {
    const Room& r = room(state.current_room);
    rt.print_line(title_line(r));
    rt.print_lines(r.description_lines);
    rt.print_line(std::string(static_cast<std::size_t>(r.rule_width), '_'));
    if (r.number == book_room && !state.has_book) rt.print_line(book_line);
}

}  // namespace dk::world
