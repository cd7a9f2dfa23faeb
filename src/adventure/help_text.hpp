#pragma once
// Fixed texts of the farewell box, the help box and the inventory screen.

#include <array>
#include <cstddef>
#include <string_view>

#include "screen/text_checks.hpp"

namespace dk::adventure {

inline constexpr std::array<std::string_view, 6> farewell_lines{
    "_______________________________________________________________________________",
    "                                                                               ",
    " Thank you for playing -Dunmarrow Keep-. Until next time, the evil shall       ",
    " return.                                                                       ",
    "                                                                               ",
    "_______________________________________________________________________________",
};

inline constexpr std::array<std::string_view, 15> help_box_lines{
    R"(_______________________________________________________________________________)",
    R"(\                                                                             \)",
    R"(\ Dunmarrow Keep - Basic Controls                                             \)",
    R"(\                                                                             \)",
    R"(\ North, South, East, or West - Move in available location                    \)",
    R"(\ Examine - Item or Object    - Allows the player to examine an item or object\)",
    R"(\ Use - Item                  - Use and item                                  \)",
    R"(\ Take - Item                 - Take or move an Item                          \)",
    R"(\ Talk                        - Talk to another character                     \)",
    R"(\ inventory                   - View your inventory                           \)",
    R"(\ Help                        - Brings up this screen                         \)",
    R"(\ End                         - End's game                                    \)",
    R"(\                                                                             \)",
    R"(\ *Everything from items, characters, and objects have a capital letter.*     \)",
    R"(_______________________________________________________________________________)",
};

inline constexpr std::string_view press_any_key_line = "PRESS ANY KEY...";
inline constexpr std::string_view inventory_title_line = "INVENTORY...";

inline constexpr std::string_view lantern_item_line =
    "-Lantern/An old dented tin lantern to vanquish the darkness.";
inline constexpr std::string_view cross_item_line = "-Cross/A symbol of protection against evil..";
inline constexpr std::string_view book_item_line = "-Book/A book of spells.";

namespace detail {

inline constexpr std::size_t box_width = 79;

constexpr bool is_all(std::string_view text, char fill) {
    return text.find_first_not_of(fill) == std::string_view::npos;
}

using screen::text_width;

constexpr bool is_box_rule(std::string_view line) {
    return line.size() == box_width && is_all(line, '_');
}

// A help-box row: backslash, 77 bytes of text padded with spaces, backslash.
constexpr bool is_bordered(std::string_view line, std::size_t content_width) {
    return line.size() == box_width && line.front() == '\\' && line.back() == '\\' &&
           text_width(line.substr(1, box_width - 2)) == content_width && screen::plain_ascii_text(line);
}

// Widths of the text inside each bordered help row, top to bottom.
inline constexpr std::array<std::size_t, 13> help_content_widths{
    0, 32, 0, 57, 77, 43, 51, 56, 50, 52, 41, 0, 72};

constexpr bool help_box_is_well_formed() {
    if (!is_box_rule(help_box_lines.front()) || !is_box_rule(help_box_lines.back())) return false;
    for (std::size_t i = 0; i < help_content_widths.size(); ++i) {
        if (!is_bordered(help_box_lines[i + 1], help_content_widths[i])) return false;
    }
    // The explanation dash of every command row stands in column 31.
    for (std::size_t i = 4; i <= 11; ++i) {
        if (help_box_lines[i][30] != '-') return false;
    }
    return true;
}

constexpr bool farewell_is_well_formed() {
    for (auto line : farewell_lines) {
        if (line.size() != box_width || !screen::plain_ascii_text(line)) return false;
    }
    return is_box_rule(farewell_lines[0]) && is_box_rule(farewell_lines[5]) &&
           is_all(farewell_lines[1], ' ') && is_all(farewell_lines[4], ' ') &&
           text_width(farewell_lines[2]) == 72 && text_width(farewell_lines[3]) == 8;
}

}  // namespace detail

static_assert(detail::help_box_is_well_formed());
static_assert(detail::farewell_is_well_formed());
static_assert(lantern_item_line.size() == 60 && cross_item_line.size() == 44 &&
              book_item_line.size() == 23);

}  // namespace dk::adventure
