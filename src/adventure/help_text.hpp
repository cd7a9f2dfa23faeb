/*
 * Holds the fixed texts of the quit farewell, the help screen and the inventory screen as
 * compile-time string views. Compile-time checks confirm that each text fits a screen line. The
 * inventory screen lists the item lines in lantern, cross, book order, and only while the matching
 * item flag is set.
 */
#pragma once
// Fixed texts of the farewell box, the help box and the inventory screen.

#include <array>
#include <cstddef>
#include <string_view>

#include "screen/text_checks.hpp"

namespace dk::adventure {

// Printed on a cleared screen just before the program ends, so it is the last thing shown.
inline constexpr std::array<std::string_view, 6> farewell_lines{
    "_______________________________________________________________________________",
    "                                                                               ",
    " Thank you for playing -Dunmarrow Keep-. Until next time, the evil shall       ",
    " return.                                                                       ",
    "                                                                               ",
    "_______________________________________________________________________________",
};

// "Use and item" and "End's game" are the game's own wording; keep them.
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

// Ends both the help screen and the inventory screen; leaving the help screen takes two keys.
inline constexpr std::string_view press_any_key_line = "PRESS ANY KEY...";
inline constexpr std::string_view inventory_title_line = "INVENTORY...";

// The lantern and cross lines show from the start, because the game begins with both flags set;
// the book line appears only after TAKE BOOK.
inline constexpr std::string_view lantern_item_line =
    "-Lantern/An old dented tin lantern to vanquish the darkness.";
// "evil.." with two full stops is the game's own text; keep it.
inline constexpr std::string_view cross_item_line = "-Cross/A symbol of protection against evil..";
inline constexpr std::string_view book_item_line = "-Book/A book of spells.";

// Both boxes must pass lines_fit with its default limit, so a line too long for that limit stops
// the build.
static_assert(screen::lines_fit(farewell_lines) && screen::lines_fit(help_box_lines));
// The five single lines are gathered into one array so that a single lines_fit call checks them
// all.
static_assert(screen::lines_fit(std::array{press_any_key_line, inventory_title_line, lantern_item_line,
                                           cross_item_line, book_item_line}));

}  // namespace dk::adventure
