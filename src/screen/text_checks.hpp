#pragma once
// Compile-time checks for the game's fixed texts: the characters the screen can show, and widths.
#include <cstddef>
#include <string_view>

namespace dk::screen {

// Printable ASCII, or one of the four other characters the game's texts hold: the curly quotes
// (0x93, 0x94), the em dash (0x97) and the broken bar (0xA6).
constexpr bool is_screen_text(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 || byte > 0x7E) && byte != 0x93 && byte != 0x94 && byte != 0x97 && byte != 0xA6) return false;
    }
    return true;
}

// True when every line is screen text of at most `width` columns.
constexpr bool lines_fit(const auto& lines, std::size_t width = 79) {
    for (std::string_view line : lines) {
        if (line.size() > width || !is_screen_text(line)) return false;
    }
    return true;
}

}  // namespace dk::screen
