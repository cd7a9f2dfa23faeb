#pragma once
// Playing the real game through the harness: starting it, walking the map and reading the
// main screen back.
#include <array>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/game_main.hpp"
#include "platform/headless.hpp"
#include "world/map.hpp"
#include "world/rooms.hpp"

namespace dk::play {

using platform::GameHarness;

inline constexpr int block_row = 18;  // first row of the room block on the main screen

// Starts the real game and presses past the two prologue pages (two key entries each).
inline void start_game(GameHarness& h) { h.press("    "); }

// The single-letter command of each direction.
inline constexpr std::array<std::string_view, 4> direction_letters{"N", "E", "S", "W"};

inline std::string_view letter(world::Direction d) { return direction_letters[static_cast<std::size_t>(d)]; }

// The title line a room's block starts with: "__", the title, underscores to the rule width.
inline std::string title_line(int room) {
    const world::Room& r = world::room(room);
    std::string line = "__" + std::string(r.title);
    return line + std::string(static_cast<std::size_t>(r.rule_width) - line.size(), '_');
}

// The room whose block the last frame shows, or 0 when row 18 holds no title line.
inline int room_on_screen(const GameHarness& h) {
    for (int room = 1; room <= adventure::room_count; ++room) {
        if (h.text(block_row) == title_line(room)) return room;
    }
    return 0;
}

// Shortest walks between rooms over the move table, as command letters.
inline std::vector<std::string_view> shortest_walk(int from, int to) {
    std::array<std::optional<world::Move>, adventure::room_count + 1> came_by{};
    std::queue<int> frontier;
    frontier.push(from);
    std::array<bool, adventure::room_count + 1> seen{};
    seen[static_cast<std::size_t>(from)] = true;
    while (!frontier.empty()) {
        const int room = frontier.front();
        frontier.pop();
        for (const world::Move& move : world::move_table) {
            if (move.room != room || seen[static_cast<std::size_t>(move.destination)]) continue;
            seen[static_cast<std::size_t>(move.destination)] = true;
            came_by[static_cast<std::size_t>(move.destination)] = move;
            frontier.push(move.destination);
        }
    }
    std::vector<std::string_view> walk;
    for (int room = to; room != from;) {
        const world::Move move = *came_by[static_cast<std::size_t>(room)];
        walk.insert(walk.begin(), letter(move.direction));
        room = move.room;
    }
    return walk;
}

// Types each command in turn.
inline void walk(GameHarness& h, const std::vector<std::string_view>& commands) {
    for (std::string_view command : commands) h.type_line(command);
}

}  // namespace dk::play
