#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "adventure/game_main.hpp"
#include "support/play.hpp"
#include "world/rooms.hpp"

namespace dk::world {
namespace {

using platform::GameHarness;
constexpr int rooms_total = room_count;

// Every room's neighbours, from the moves of the room table.
std::vector<std::vector<int>> neighbours() {
    std::vector<std::vector<int>> out(rooms_total + 1);
    for (int from = 1; from <= rooms_total; ++from) {
        for (const Direction d : {Direction::north, Direction::east, Direction::south, Direction::west}) {
            if (const auto to = destination(from, d)) out[static_cast<std::size_t>(from)].push_back(*to);
        }
    }
    return out;
}

struct Distances {
    std::vector<int> steps;  // moves from the start, -1 when unreachable
    std::vector<int> walks;  // number of shortest walks from the start
};

Distances from(int start) {
    const auto next = neighbours();
    Distances d{std::vector<int>(rooms_total + 1, -1), std::vector<int>(rooms_total + 1, 0)};
    std::vector<int> queue{start};
    d.steps[static_cast<std::size_t>(start)] = 0;
    d.walks[static_cast<std::size_t>(start)] = 1;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const auto room = static_cast<std::size_t>(queue[i]);
        for (int to : next[room]) {
            const auto t = static_cast<std::size_t>(to);
            if (d.steps[t] == -1) {
                d.steps[t] = d.steps[room] + 1;
                queue.push_back(to);
            }
            if (d.steps[t] == d.steps[room] + 1) d.walks[t] += d.walks[room];
        }
    }
    return d;
}

// Rooms left after repeatedly removing rooms with a single passage: the loops of the map.
std::set<int> rooms_on_loops() {
    auto next = neighbours();
    std::set<int> left;
    for (int r = 1; r <= rooms_total; ++r) left.insert(r);
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (int r : std::set<int>(left)) {
            const auto& n = next[static_cast<std::size_t>(r)];
            if (std::count_if(n.begin(), n.end(), [&](int to) { return left.contains(to); }) <= 1) {
                left.erase(r);
                pruned = true;
            }
        }
    }
    return left;
}

// The shape of the map. That every move has its reverse and every exit text names exactly the
// directions with moves is checked where the tables are defined, at compile time.
TEST(Map, RulesOfTheMoveTable) {
    // Every room is reached from the gate.
    const Distances start = from(1);
    for (int room = 1; room <= rooms_total; ++room) EXPECT_GE(start.steps[static_cast<std::size_t>(room)], 0) << room;

    // The rooms on the map's one loop.
    const std::set<int> ring{24, 25, 26, 53, 52, 51, 50, 49, 48, 46, 44, 43, 42,
                             41, 40, 39, 38, 37, 36, 35, 34, 32, 31, 30, 29, 28};
    EXPECT_EQ(rooms_on_loops(), ring);

    struct WalkCase {
        int from, to, moves, walks;
    };
    const std::vector<WalkCase> walks = {{1, 41, 28, 2}, {41, 53, 10, 1}, {1, 53, 18, 1}, {1, 24, 15, 1}};
    for (const WalkCase& w : walks) {
        const Distances d = from(w.from);
        EXPECT_EQ(d.steps[static_cast<std::size_t>(w.to)], w.moves) << w.from << " -> " << w.to;
        EXPECT_EQ(d.walks[static_cast<std::size_t>(w.to)], w.walks) << w.from << " -> " << w.to;
    }

    // No two rooms lie further apart than the gate and the library.
    int widest = 0;
    for (int a = 1; a <= rooms_total; ++a) {
        const Distances d = from(a);
        widest = std::max(widest, *std::max_element(d.steps.begin() + 1, d.steps.end()));
    }
    EXPECT_EQ(widest, 28);
    EXPECT_EQ(*std::max_element(start.steps.begin() + 1, start.steps.end()), start.steps[41]);
}

TEST(Map, ShortestWalksPlayedThroughTheGame) {
    // The other 28-move walk to the library: west round the loop where the shared one goes east.
    const std::vector<std::string_view> gate_to_library_west = {"N", "E", "N", "N", "W", "W", "N", "N", "E", "N",
                                                                "N", "W", "W", "N", "N", "W", "W", "N", "N", "N",
                                                                "E", "N", "N", "E", "E", "E", "S", "E"};
    ASSERT_EQ(gate_to_library_west.size(), 28u);

    for (std::span<const std::string_view> walk : {std::span<const std::string_view>(play::gate_to_library),
                                                   std::span<const std::string_view>(gate_to_library_west)}) {
        GameHarness h(adventure::game_main);
        play::skip_prologue(h);
        int room = 1;
        for (std::string_view command : walk) {
            h.type_line(command);
            const int now = play::room_on_screen(h);
            ASSERT_NE(now, room) << "a step of the walk did not move";
            room = now;
        }
        EXPECT_EQ(room, 41);
        play::walk(h, play::library_to_final);
        EXPECT_EQ(play::room_on_screen(h), 53);
    }
}

}  // namespace
}  // namespace dk::world
