#pragma once
// The room table: each room's title, rule width, description lines and exit text, and the
// routine that prints the current room's block on the main screen.
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "adventure/game_state.hpp"
#include "screen/runtime.hpp"
#include "world/map.hpp"
#include "world/room_text.hpp"

namespace dk::world {

struct Room {
    int number;
    std::string_view title;
    int rule_width;  // width of the title line and of the closing rule
    std::span<const std::string_view> description_lines;
    std::string_view exits;
};

// Room 41 shows this line below its rule while the book lies there.
inline constexpr int book_room = 41;
// The book is used, and the ghost examined, in room 53.
inline constexpr int final_room = 53;
inline constexpr std::string_view book_line = "-A centuries old book that holds an anicent knowledge.";

// Description lines of each room, index 0 is room 1.
inline constexpr std::array<std::size_t, adventure::room_count> description_line_counts{
    4, 3, 4, 3, 4, 3, 3, 3, 3, 3, 3, 3, 4, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 3, 3, 3, 4,
    4, 3, 3, 4, 3, 4, 3, 4, 3, 4, 3, 3, 3, 4, 4, 4, 4, 4, 4, 3, 4, 3, 4, 4, 3, 3,
};

inline constexpr std::array<Room, adventure::room_count> rooms = [] {
    std::array<Room, adventure::room_count> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        table[i] = Room{number, room_texts[i].title, number <= 10 ? 80 : 79,
                        std::span<const std::string_view>(room_texts[i].lines).first(description_line_counts[i]),
                        exit_texts[i]};
    }
    return table;
}();

constexpr const Room& room(int number) { return rooms.at(static_cast<std::size_t>(number - 1)); }

// Prints the block of the current room from the cursor: title line, description, rule, and
// in room 41 the book line while the book is not carried.
void describe_room(screen::Runtime& rt, const adventure::GameState& state);

namespace detail {

// Printable ASCII, plus the curly quotes (0x93, 0x94) and the em dash (0x97) the screen shows.
constexpr bool is_room_text_char(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x20 && byte <= 0x7E) || byte == 0x93 || byte == 0x94 || byte == 0x97;
}

constexpr bool is_description_line(std::string_view line) {
    if (line.size() <= 4 || line.substr(0, 4) != "    " || line[4] == ' ' || line.back() == ' ') return false;
    for (char c : line) {
        if (!is_room_text_char(c)) return false;
    }
    return true;
}

constexpr bool room_texts_are_well_formed() {
    std::array<int, 6> rooms_with_count{};
    for (std::size_t i = 0; i < room_texts.size(); ++i) {
        const RoomText& text = room_texts[i];
        const std::size_t count = description_line_counts[i];
        if (count < 3 || count > 5) return false;
        ++rooms_with_count[count];
        for (std::size_t l = count; l < text.lines.size(); ++l) {
            if (!text.lines[l].empty()) return false;
        }
        for (std::size_t l = 0; l < count; ++l) {
            const std::string_view line = text.lines[l];
            if (!is_description_line(line)) return false;
            // Only the second lines of rooms 6 and 8 fill all 80 columns.
            const bool full_width = l == 1 && (i + 1 == 6 || i + 1 == 8);
            if (line.size() != 80 && full_width) return false;
            if (line.size() > 79 && !full_width) return false;
        }
        for (char c : text.title) {
            if (c < 0x20 || c > 0x7E) return false;
        }
        if (text.title.empty() || 2 + text.title.size() > 79) return false;
    }
    return rooms_with_count[3] == 30 && rooms_with_count[4] == 22 && rooms_with_count[5] == 1;
}

}  // namespace detail

static_assert(room_texts.size() == 53);
static_assert(detail::room_texts_are_well_formed(),
              "room text: line counts, four-space indent, no trailing space, widths, character set");
static_assert(room(1).title == "The Foreboding Gate ", "room 1's title ends with a space");
static_assert(book_line.size() == 54);

}  // namespace dk::world
