#pragma once
// The countdown command reader: reads one command line after the prompt while it shows the
// time left until `deadline`; when no time is left it runs the game-over ending instead.
#include <string>

#include "screen/runtime.hpp"

namespace dk::countdown {

// Returns the typed line (upper-case letters and spaces); never returns once the time is up.
std::string read_timed_command(screen::Runtime& rt, double deadline);

// The game-over screen, then the end of the program.
[[noreturn]] void game_over_ending(screen::Runtime& rt);

}  // namespace dk::countdown
