#pragma once
// Turns an X key (its keysym and the byte XLookupString typed) into the runtime's key code and
// text entry, and recognises the keys the runtime handles itself. Pure functions, no X calls.
#include <string>
#include <string_view>

namespace dk::platform {

struct MappedKey {
    int code = 0;       // never 0 for a key press
    std::string typed;  // "" for a key that types nothing (a modifier alone)
};

// `typed` is what XLookupString produced for the press (at most one byte is used).
MappedKey map_key(unsigned long keysym, std::string_view typed);

enum class RuntimeKey { none, stop, pause, toggle_full_screen };

// Alt+F4, Ctrl+Break and Ctrl+Scroll Lock stop; Pause and Ctrl+Num Lock pause; Alt+Enter
// switches full screen.
RuntimeKey runtime_key(unsigned long keysym, bool ctrl, bool alt);

// What one key press does: a key the runtime handles itself, or a key for the game's queues.
struct PressAction {
    RuntimeKey runtime = RuntimeKey::none;
    MappedKey key;  // used when `runtime` is none; code 0: the press does nothing
};

// Decides a key press from its keysym, the byte it typed, the modifier state its own X event
// carried (the `state` field) and whether the key was already down (an auto-repeat). Ctrl and
// Alt come only from that state, so a modifier released where the window cannot see it never
// counts. A repeated Pause or Alt+Enter does nothing.
PressAction decide_press(unsigned long keysym, std::string_view typed, unsigned modifier_state, bool repeat);

}  // namespace dk::platform
