#pragma once
// The screens reached from the command step and the start-up: farewell, help, inventory, prologue.
#include "adventure/game_state.hpp"
#include "screen/runtime.hpp"

namespace dk::adventure {

// The farewell box, then the end of the program.
[[noreturn]] void quit_ending(screen::Runtime& rt);
// The command list; returns after two key presses.
void help_screen(screen::Runtime& rt);
// The carried items; returns after one key press.
void inventory_screen(screen::Runtime& rt, const GameState& state);
// The two story pages shown once at start-up, each held for two key entries.
void show_prologue(screen::Runtime& rt);
// The victory text, then the end of the program.
[[noreturn]] void victory_ending(screen::Runtime& rt);

}  // namespace dk::adventure
