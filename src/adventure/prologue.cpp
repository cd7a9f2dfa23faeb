#include <span>
#include <string_view>

#include "adventure/prologue_text.hpp"
#include "adventure/screens.hpp"

namespace dk::adventure {

namespace {

// Prints a page from the cursor down, then holds it for two key entries; nothing is flushed first.
void show_page(screen::Runtime& rt, std::span<const std::string_view> lines) {
    rt.print_lines(lines);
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
