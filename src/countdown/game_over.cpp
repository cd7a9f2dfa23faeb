/*
 * Clears the screen, shows the game-over text at once, then ends the program.
 */
#include "countdown/game_over_text.hpp"
#include "countdown/read_timed_command.hpp"

namespace dk::countdown {

void game_over_ending(screen::Runtime& rt) {
    rt.clear_screen();
    rt.print_lines(game_over_lines);
    rt.display_now();
    rt.end_program();
}

}  // namespace dk::countdown
