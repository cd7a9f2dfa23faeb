#include "world/rooms.hpp"

#include <string>

namespace dk::world {

void describe_room(screen::Runtime& rt, int number, bool book_taken) {
    const Room& r = room(number);
    // Two underscores, the title, then underscores up to the rule width.
    std::string title_line = "__" + std::string(r.title);
    title_line.resize(static_cast<std::size_t>(r.rule_width), '_');
    rt.print_line(title_line);
    rt.print_lines(description_lines(r));
    rt.print_line(std::string(static_cast<std::size_t>(r.rule_width), '_'));
    if (number == book_room && !book_taken) rt.print_line(book_line);
}

}  // namespace dk::world
