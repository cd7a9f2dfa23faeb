/*
 * Applies one lookup in the move table to the game state, leaving the current room unchanged when
 * no move exists.
 */
#include "world/map.hpp"

namespace dk::world {

bool take_move(adventure::GameState& state, Direction direction) {
    const int destination = destination_of(state.current_room, direction);
    if (destination == 0) return false;
    state.current_room = destination;
    return true;
}

}  // namespace dk::world
