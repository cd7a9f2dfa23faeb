#pragma once
// The examine screens and taking the spell book.
#include "adventure/game_state.hpp"
#include "commands/examine_screens.hpp"
#include "screen/runtime.hpp"

namespace dk::commands {

// Shows one examine screen and returns after one new key.
void show_examine_screen(screen::Runtime& rt, const ExamineScreen& screen);
// Marks the book as carried and leaves the take message for the next main screen.
void take_book(screen::Runtime& rt, adventure::GameState& state);

}  // namespace dk::commands
