#pragma once
// The adventure's one entry: start-up, then the main loop; it never returns.
#include "adventure/game_state.hpp"
#include "screen/runtime.hpp"

namespace dk::adventure {

void game_main(screen::Runtime& rt);

// The same game on a state the caller owns, so that a test can watch it between waits.
void run_game(screen::Runtime& rt, GameState& state);

}  // namespace dk::adventure
