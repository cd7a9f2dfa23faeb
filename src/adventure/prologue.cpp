#include <string_view>

#include "adventure/prologue_text.hpp"
#include "adventure/screens.hpp"

namespace dk::adventure {

namespace {

// Prints a page from the cursor down, then holds it for two key entries; nothing is flushed first.
template <std::size_t N>
void show_page(screen::Runtime& rt, const std::array<std::string_view, N>& lines) {
    for (std::string_view line : lines) rt.print_line(line);
    rt.wait_for_key();
    rt.wait_for_key();
}

}  // namespace

void show_prologue(screen::Runtime& rt) {
    show_page(rt, prologue_page1);
    rt.clear_screen();
    show_page(rt, prologue_page2);
}

}  // namespace dk::adventure
