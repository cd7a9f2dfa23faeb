#pragma once
// The command step: the prompt, one command line read with the countdown, and the fixed checks
// that the line is matched against, whole, in their order.
#include <array>
#include <string_view>
#include <vector>

#include "adventure/game_state.hpp"
#include "screen/runtime.hpp"

namespace dk::commands {

using adventure::GameState;

using Condition = bool (*)(const GameState&);
using Handler = void (*)(screen::Runtime&, GameState&);

// What follows a check's handler.
enum class Then {
    next_check,    // the later checks run too
    end_if_moved,  // the checks end when the player moved, else the later checks run
    end,           // the handler ends the program
};

// Command lines accepted as a whole while the condition holds when the check is reached.
struct Accepts {
    std::vector<std::string_view> lines;
    Condition condition;
};

struct Check {
    std::vector<Accepts> accepts;  // one or more alternatives
    Handler handler;
    Then then;
};

// The checks, in the order the command step runs them.
extern const std::array<Check, 14> command_table;

// Prints the prompt, reads and normalises one command and runs the checks; returns to the
// main loop unless the command ended the program.
void run_command(screen::Runtime& rt, GameState& state);

}  // namespace dk::commands
