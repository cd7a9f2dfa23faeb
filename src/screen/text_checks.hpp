#pragma once
// Compile-time checks for the fixed screens the game keeps as line tables.

#include <cstddef>
#include <string_view>

namespace dk::screen {

// True when there is one width per line and every line has exactly its width in bytes.
constexpr bool widths_match(const auto& lines, const auto& widths) {
    if (lines.size() != widths.size()) return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() != widths[i]) return false;
    }
    return true;
}

// True when `text` holds only printable ASCII and no double quote.
constexpr bool plain_ascii_text(std::string_view text) {
    for (char c : text) {
        if (c < ' ' || c > '~' || c == '"') return false;
    }
    return true;
}

// True when every line holds only printable ASCII and no double quote.
constexpr bool plain_ascii(const auto& lines) {
    for (std::string_view line : lines) {
        if (!plain_ascii_text(line)) return false;
    }
    return true;
}

// Length of the text once the trailing spaces are dropped.
constexpr std::size_t text_width(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : last + 1;
}

// True when lines [first, last) are empty or indented by exactly one space
// with no trailing space.
constexpr bool story_lines_ok(const auto& lines, std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) continue;
        if (line.size() < 2 || line[0] != ' ' || line[1] == ' ' || line.back() == ' ') {
            return false;
        }
    }
    return true;
}

}  // namespace dk::screen
