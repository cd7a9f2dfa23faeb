#include "adventure/game_main.hpp"

namespace dk::adventure {

void game_main(screen::Runtime& rt) { rt.end_program(); }

}  // namespace dk::adventure
