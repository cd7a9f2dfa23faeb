#pragma once
// Key codes shared by the platforms and the runtime. Keys that type ASCII use their byte as
// code (8 backspace, 13 Enter, 32 space, letters as typed); every other key uses
// extended_key_base plus its PC scan code, so no code collides with a typed byte.
#include <string>

namespace dk::screen {

inline constexpr int extended_key_base = 0x100;

constexpr int extended_code(int scan_code) { return extended_key_base + scan_code; }

// The code of a key that has no scan code of ours (Menu, a letter of a non-Latin layout).
inline constexpr int unknown_key_code = extended_key_base;

// PC scan codes of the keys that type nothing (modifiers, function, arrow and editing keys).
namespace scan {
inline constexpr int escape = 0x01, ctrl = 0x1D, left_shift = 0x2A, right_shift = 0x36, alt = 0x38,
                     caps_lock = 0x3A, f1 = 0x3B, f10 = 0x44, num_lock = 0x45, scroll_lock = 0x46,
                     home = 0x47, up = 0x48, page_up = 0x49, left = 0x4B, right = 0x4D, end = 0x4F,
                     down = 0x50, page_down = 0x51, insert = 0x52, del = 0x53, f11 = 0x85, f12 = 0x86,
                     pause = 0xC5, meta = 0xDB;
}

// The text-key entry of a function, arrow or editing key: a zero byte and the scan code.
inline std::string extended_entry(int scan_code) { return std::string{'\0', static_cast<char>(scan_code)}; }

}  // namespace dk::screen
