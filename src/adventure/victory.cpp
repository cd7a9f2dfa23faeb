/*
 * Shows the victory text on a cleared screen in colours 15 on 0, then ends the program.
 */
#include "adventure/screens.hpp"
#include "adventure/victory_text.hpp"

namespace dk::adventure {

void victory_ending(screen::Runtime& rt) {
    rt.set_color(15, 0);
    rt.clear_screen();
    rt.print_lines(victory_lines);
    rt.end_program();
}

}  // namespace dk::adventure
