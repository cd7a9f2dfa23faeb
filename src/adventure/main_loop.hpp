#pragma once
// The game's endless loop: draw the main screen for the current room, then run one command.
#include <string_view>

#include "adventure/game_state.hpp"
#include "screen/runtime.hpp"

namespace dk::adventure {

// Redraws the main screen and runs one command per pass; ends only with the program.
[[noreturn]] void main_loop(screen::Runtime& rt, GameState& state);

// Clears the screen and prints the main screen of the current room down to its room block,
// leaving the cursor at column 1 of the row below it.
void draw_main_screen(screen::Runtime& rt, const GameState& state);

// The three rows of the compass for a room's exit text.
void print_compass(screen::Runtime& rt, std::string_view exits);

}  // namespace dk::adventure
