#pragma once
// The string operations the game uses. Texts are byte strings printed as stored.
#include <cstdint>
#include <string>
#include <string_view>

namespace dk::screen {

// Upper-cases a to z only; every other byte stays.
inline std::string upper_case(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

// Removes spaces (and only spaces) at the start.
inline std::string_view trim_left(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

// Removes spaces (and only spaces) at the end.
inline std::string_view trim_right(std::string_view text) {
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

inline std::string make_spaces(int count) { return std::string(count > 0 ? static_cast<std::size_t>(count) : 0, ' '); }

inline std::string char_from_code(std::uint8_t code) { return std::string(1, static_cast<char>(code)); }

// 1-based position of `needle` in `text`, or 0 when absent.
inline int find_substring(std::string_view text, std::string_view needle) {
    const auto at = text.find(needle);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace dk::screen
