#pragma once
// The adventure's one entry: start-up, then the main loop; it never returns.
#include "screen/runtime.hpp"

namespace dk::adventure {

void game_main(screen::Runtime& rt);

}  // namespace dk::adventure
