#pragma once
// Playing the real game through the harness: past the prologue, along a route, and reading back
// which room the main screen shows. The one home of these steps for every test.
#include <array>
#include <optional>
#include <queue>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless.hpp"
#include "world/rooms.hpp"

namespace dk::play {

using platform::GameHarness;

inline constexpr int block_row = 18;  // first row of the room block on the main screen

// Presses past the prologue: each of its two pages waits for two key presses.
inline void skip_prologue(GameHarness& h) { h.press("    "); }

// From the gate (room 1) to the library (room 41), where the book lies: one of the two
// shortest walks, 28 moves.
inline constexpr std::array<std::string_view, 28> gate_to_library{
    "N", "E", "N", "N", "W", "W", "N", "N", "E", "N", "N", "W", "W", "N",
    "N", "N", "N", "E", "E", "S", "E", "E", "N", "N", "N", "N", "W", "S"};
// From the library on to the final chamber (room 53), where the book is used.
inline constexpr std::array<std::string_view, 10> library_to_final{"W", "N", "W", "W", "W", "S", "S", "W", "S", "S"};

// Types each command of the route in turn.
inline void walk(GameHarness& h, std::span<const std::string_view> route) {
    for (std::string_view command : route) h.type_line(command);
}

// The room whose title line row 18 shows (two underscores, the title, underscores), or 0 when
// row 18 holds no room's title line.
inline int room_on_screen(const GameHarness& h) {
    const std::string line = h.text(block_row);
    const std::size_t title_end = line.find_last_not_of('_');
    if (!line.starts_with("__") || title_end == std::string::npos || title_end < 2) return 0;
    const std::string_view title = std::string_view(line).substr(2, title_end - 1);
    for (int number = 1; number <= world::room_count; ++number) {
        if (world::room(number).title == title) return number;
    }
    return 0;
}

// The single-letter command of each direction.
inline std::string_view letter(world::Direction d) {
    constexpr std::array<std::string_view, 4> letters{"N", "E", "S", "W"};
    return letters[static_cast<std::size_t>(d)];
}

// A shortest walk between two rooms over the room table's moves, as command letters.
inline std::vector<std::string_view> shortest_walk(int from, int to) {
    struct Step {
        int room;
        world::Direction direction;
    };
    std::array<std::optional<Step>, world::room_count + 1> came_by{};  // how each room was first reached
    std::array<bool, world::room_count + 1> seen{};
    std::queue<int> frontier;
    frontier.push(from);
    seen[static_cast<std::size_t>(from)] = true;
    while (!frontier.empty()) {
        const int room = frontier.front();
        frontier.pop();
        for (const world::Direction d : {world::Direction::north, world::Direction::east, world::Direction::south,
                                         world::Direction::west}) {
            const std::optional<int> next = world::destination(room, d);
            if (!next || seen[static_cast<std::size_t>(*next)]) continue;
            seen[static_cast<std::size_t>(*next)] = true;
            came_by[static_cast<std::size_t>(*next)] = Step{room, d};
            frontier.push(*next);
        }
    }
    std::vector<std::string_view> walk;
    for (int room = to; room != from;) {
        const Step step = *came_by[static_cast<std::size_t>(room)];
        walk.insert(walk.begin(), letter(step.direction));
        room = step.room;
    }
    return walk;
}

}  // namespace dk::play
