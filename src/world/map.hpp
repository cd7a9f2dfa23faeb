/*
 * Describes the manor's passages as a fixed table of one-way moves plus a list of exit words for
 * each room, and finds where a direction leads from a room by a linear scan. The three
 * static_asserts at the end run at compile time over these tables. They require the moves to sit
 * in direction groups of 30, 23, 30 and 23, to stay within room_count, to be unique per room and
 * direction and to have a reverse. They also require each exit text to name exactly the directions
 * that have moves. take_move applies one lookup to the game state.
 */
#pragma once
// The map of the manor: each room's exit text for the compass, and the 106 moves between rooms.
#include <array>
#include <cstddef>
#include <string_view>

#include "adventure/game_state.hpp"

namespace dk::world {

// The declared order north, east, south, west is relied on: moves_are_grouped casts group indexes
// 0 to 3 to these enumerators, and direction_checks lists them in the same order.
enum class Direction { north, east, south, west };

// One way of leaving room. No room is numbered 0, so destination_of can return 0 to mean no move.
struct Move {
    int room;
    Direction direction;
    int destination;
};

// Grouped by direction (NORTH, EAST, SOUTH, WEST); a direction check takes the first entry
// of its group that starts in the current room.
using MoveTable = std::array<Move, 106>;

namespace detail {
constexpr Move n(int room, int destination) { return {room, Direction::north, destination}; }
constexpr Move e(int room, int destination) { return {room, Direction::east, destination}; }
constexpr Move s(int room, int destination) { return {room, Direction::south, destination}; }
constexpr Move w(int room, int destination) { return {room, Direction::west, destination}; }
}  // namespace detail

// The using-directive inside the lambda keeps the one-letter helpers out of the enclosing
// namespace. Each passage appears twice, once from each end: n(1, 2) is paired with s(2, 1).
inline constexpr MoveTable move_table = [] {
    using namespace detail;
    return MoveTable{{
        n(1, 2),   n(3, 4),   n(4, 9),   n(9, 10),  n(5, 7),   n(12, 13), n(13, 14), n(17, 16),
        n(18, 19), n(19, 20), n(22, 23), n(23, 24), n(24, 28), n(28, 29), n(33, 32), n(32, 31),
        n(35, 36), n(36, 37), n(37, 38), n(38, 39), n(41, 40), n(42, 43), n(44, 45), n(46, 47),
        n(50, 49), n(49, 48), n(27, 26), n(26, 53), n(53, 52), n(52, 51),

        e(2, 3),   e(5, 6),   e(12, 11), e(11, 9),  e(9, 7),   e(7, 8),   e(16, 15), e(15, 14),
        e(14, 18), e(22, 21), e(21, 20), e(26, 25), e(25, 24), e(29, 30), e(30, 31), e(32, 34),
        e(34, 35), e(51, 50), e(42, 41), e(40, 39), e(48, 46), e(46, 44), e(44, 43),

        s(2, 1),   s(10, 9),  s(9, 4),   s(4, 3),   s(7, 5),   s(14, 13), s(13, 12), s(16, 17),
        s(20, 19), s(19, 18), s(29, 28), s(28, 24), s(24, 23), s(23, 22), s(31, 32), s(32, 33),
        s(39, 38), s(38, 37), s(37, 36), s(36, 35), s(40, 41), s(43, 42), s(45, 44), s(47, 46),
        s(48, 49), s(49, 50), s(51, 52), s(52, 53), s(53, 26), s(26, 27),

        w(3, 2),   w(6, 5),   w(8, 7),   w(7, 9),   w(9, 11),  w(11, 12), w(18, 14), w(14, 15),
        w(15, 16), w(20, 21), w(21, 22), w(24, 25), w(25, 26), w(35, 34), w(34, 32), w(31, 30),
        w(30, 29), w(50, 51), w(41, 42), w(39, 40), w(43, 44), w(44, 46), w(46, 48),
    }};
}();

// The exit text of each room (index 0 is room 1): the direction words it may be left by.
inline constexpr std::array<std::string_view, adventure::room_count> exit_texts{
    "NORTH",                        // 1
    "SOUTH OR EAST",                // 2
    "NORTH OR WEST",                // 3
    "NORTH OR SOUTH",               // 4
    "NORTH OR EAST",                // 5
    "WEST",                         // 6
    "EAST, WEST, OR SOUTH",         // 7
    "WEST",                         // 8
    "NORTH, SOUTH, EAST, OR WEST",  // 9
    "SOUTH",                        // 10
    "EAST OR WEST",                 // 11
    "NORTH OR EAST",                // 12
    "NORTH OR SOUTH",               // 13
    "EAST, WEST, OR SOUTH",         // 14
    "EAST OR WEST",                 // 15
    "EAST OR SOUTH",                // 16
    "NORTH",                        // 17
    "NORTH OR WEST",                // 18
    "NORTH OR SOUTH",               // 19
    "WEST OR SOUTH",                // 20
    "EAST OR WEST",                 // 21
    "NORTH OR EAST",                // 22
    "NORTH OR SOUTH",               // 23
    "NORTH, SOUTH, OR WEST",        // 24
    "EAST OR WEST",                 // 25
    "NORTH, SOUTH, OR EAST",        // 26
    "NORTH",                        // 27
    "NORTH OR SOUTH",               // 28
    "EAST OR SOUTH",                // 29
    "EAST OR WEST",                 // 30
    "WEST OR SOUTH",                // 31
    "NORTH, SOUTH, OR EAST",        // 32
    "NORTH",                        // 33
    "EAST OR WEST",                 // 34
    "NORTH OR WEST",                // 35
    "NORTH OR SOUTH",               // 36
    "NORTH OR SOUTH",               // 37
    "NORTH OR SOUTH",               // 38
    "WEST OR SOUTH",                // 39
    "EAST OR SOUTH",                // 40
    "NORTH OR WEST",                // 41
    "NORTH OR EAST",                // 42
    "WEST OR SOUTH",                // 43
    "NORTH, EAST, OR WEST",         // 44
    "SOUTH",                        // 45
    "NORTH, EAST, OR WEST",         // 46
    "SOUTH",                        // 47
    "EAST OR SOUTH",                // 48
    "NORTH OR SOUTH",               // 49
    "NORTH OR WEST",                // 50
    "EAST OR SOUTH",                // 51
    "NORTH OR SOUTH",               // 52
    "NORTH OR SOUTH",               // 53
};

// The words of the four direction checks, in the order the command step runs them.
struct DirectionCheck {
    Direction direction;
    std::string_view name;  // the word the exit texts and the compass use
    // The three inputs accepted for this direction. It is name, not these words, that
    // exit_texts_match_moves looks for in the exit texts.
    std::array<std::string_view, 3> words;
};

inline constexpr std::array<DirectionCheck, 4> direction_checks{{
    {Direction::north, "NORTH", {"GO NORTH", "NORTH", "N"}},
    {Direction::east, "EAST", {"GO EAST", "EAST", "E"}},
    {Direction::south, "SOUTH", {"GO SOUTH", "SOUTH", "S"}},
    {Direction::west, "WEST", {"GO WEST", "WEST", "W"}},
}};

// The destination of `direction` from `room`, or 0 when the room has no move that way.
constexpr int destination_of(int room, Direction direction) {
    // The first match wins, and moves_are_sound rules out a second entry for the same room and
    // direction. Example: room 9 east gives 7, while room 1 west finds nothing and returns 0.
    for (const Move& move : move_table) {
        if (move.direction == direction && move.room == room) return move.destination;
    }
    return 0;
}

constexpr Direction opposite(Direction direction) {
    switch (direction) {
        case Direction::north: return Direction::south;
        case Direction::east: return Direction::west;
        case Direction::south: return Direction::north;
        case Direction::west: return Direction::east;
    }
    // Reached only by a value outside the four enumerators, which comes back unchanged.
    return direction;
}

// Moves one step from the current room; true when a move took place.
bool take_move(adventure::GameState& state, Direction direction);

namespace detail {

constexpr std::size_t occurrences(std::string_view text, std::string_view word) {
    std::size_t count = 0;
    // Searching again from at + 1 also counts overlapping matches. In room 9's text, EAST and
    // NORTH are each found once.
    for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

constexpr bool moves_are_grouped() {
    // The groups are 30 north, 23 east, 30 south and 23 west. These sum to 106, the table size,
    // which the final at == size check confirms.
    constexpr std::array<std::size_t, 4> group_sizes{30, 23, 30, 23};
    std::size_t at = 0;
    for (std::size_t d = 0; d < group_sizes.size(); ++d) {
        for (std::size_t i = 0; i < group_sizes[d]; ++i, ++at) {
            if (move_table[at].direction != static_cast<Direction>(d)) return false;
        }
    }
    return at == move_table.size();
}

constexpr bool moves_are_sound() {
    for (std::size_t i = 0; i < move_table.size(); ++i) {
        const Move& move = move_table[i];
        if (move.room < 1 || move.room > adventure::room_count) return false;
        if (move.destination < 1 || move.destination > adventure::room_count) return false;
        if (move.room == move.destination) return false;
        for (std::size_t j = i + 1; j < move_table.size(); ++j) {
            if (move_table[j].room == move.room && move_table[j].direction == move.direction) return false;
        }
        // Every move must be undone by the opposite direction from its destination: n(1, 2) passes
        // because destination_of(2, south) is 1. Together with the uniqueness check above, this
        // makes every passage two-way.
        if (destination_of(move.destination, opposite(move.direction)) != move.room) return false;
    }
    return true;
}

// Each exit text names exactly once every direction that has a move, and no other.
constexpr bool exit_texts_match_moves() {
    for (int room = 1; room <= adventure::room_count; ++room) {
        const std::string_view text = exit_texts[static_cast<std::size_t>(room - 1)];
        for (char c : text) {
            if (!((c >= 'A' && c <= 'Z') || c == ',' || c == ' ')) return false;
        }
        for (const DirectionCheck& check : direction_checks) {
            // Example: room 7 reads EAST, WEST, OR SOUTH and has moves east to 8, south to 5 and
            // west to 9, but none north. So NORTH must be found 0 times and each of the other
            // three names once.
            const bool has_move = destination_of(room, check.direction) != 0;
            if (occurrences(text, check.name) != (has_move ? 1u : 0u)) return false;
        }
    }
    return true;
}

}  // namespace detail

// A failed check stops compilation, so every edit to move_table or exit_texts is tested before the
// game can run.
static_assert(detail::moves_are_grouped(), "moves must be grouped NORTH 30, EAST 23, SOUTH 30, WEST 23");
static_assert(detail::moves_are_sound(), "moves: rooms in range, no self-moves, one per direction, each reversible");
static_assert(detail::exit_texts_match_moves(), "exit texts must name exactly the directions with moves");

}  // namespace dk::world
