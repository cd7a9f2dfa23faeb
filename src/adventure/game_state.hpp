#pragma once
// The whole mutable state of one game, owned by game_main for the run.
#include <array>
#include <string>
#include <string_view>

#include "world/rooms.hpp"

namespace dk::adventure {

struct GameState {
    int current_room = 0;  // 1 to 53 once the game has started
    bool has_lantern = false;
    bool has_cross = false;
    bool has_book = false;
    double deadline = 0;  // clock reading at which the time is up; fixed after the prologue

    float time_limit_minutes = 0;
    float time_limit_seconds = 0;
    float time_limit_total = 0;

    std::array<std::string_view, world::room_count> room_exits{};  // index 0 is room 1
    std::string command_line;

    // A one-line message kept at row 3 of the main screen until the next command is entered.
    std::string_view notice;

    std::string_view exits_of(int room) const { return room_exits.at(static_cast<std::size_t>(room - 1)); }
};

}  // namespace dk::adventure
