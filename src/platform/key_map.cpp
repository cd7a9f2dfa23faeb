/*
 * Maps an X keysym and the byte it typed to the runtime's key code and text entry through two
 * fixed tables, and picks out the combinations the runtime acts on itself. decide_press asks
 * runtime_key first, with Ctrl and Alt read from the event's own modifier bits, and falls back to
 * map_key only when no runtime action applies. map_key tries the control-byte table, then the
 * extended-key table, then the typed byte itself.
 */
#include "platform/key_map.hpp"

#include <X11/X.h>
#include <X11/keysym.h>

#include <array>

#include "screen/keys.hpp"

namespace dk::platform {

namespace {

namespace scan = screen::scan;

struct ExtendedKey {
    unsigned long keysym;
    // Keypad and main-block keysyms of one key share a scan code, so XK_KP_Up and XK_Up report the
    // same code.
    int scan_code;
    bool enters_text;  // function, arrow and editing keys queue "\0"+scan; modifiers queue nothing
};

// Keys that type no character of their own, by keysym.
constexpr std::array<ExtendedKey, 45> extended_keys = {{
    {XK_F1, scan::f1, true},           {XK_F2, scan::f1 + 1, true},         {XK_F3, scan::f1 + 2, true},
    {XK_F4, scan::f1 + 3, true},       {XK_F5, scan::f1 + 4, true},         {XK_F6, scan::f1 + 5, true},
    {XK_F7, scan::f1 + 6, true},       {XK_F8, scan::f1 + 7, true},         {XK_F9, scan::f1 + 8, true},
    {XK_F10, scan::f10, true},         {XK_F11, scan::f11, true},           {XK_F12, scan::f12, true},
    {XK_Home, scan::home, true},       {XK_KP_Home, scan::home, true},      {XK_Up, scan::up, true},
    {XK_KP_Up, scan::up, true},        {XK_Prior, scan::page_up, true},     {XK_KP_Prior, scan::page_up, true},
    {XK_Left, scan::left, true},       {XK_KP_Left, scan::left, true},      {XK_KP_Begin, 0x4C, true},
    {XK_Right, scan::right, true},     {XK_KP_Right, scan::right, true},    {XK_End, scan::end, true},
    {XK_KP_End, scan::end, true},      {XK_Down, scan::down, true},         {XK_KP_Down, scan::down, true},
    {XK_Next, scan::page_down, true},  {XK_KP_Next, scan::page_down, true}, {XK_Insert, scan::insert, true},
    {XK_KP_Insert, scan::insert, true}, {XK_Delete, scan::del, true},       {XK_KP_Delete, scan::del, true},
    {XK_Shift_L, scan::left_shift, false}, {XK_Shift_R, scan::right_shift, false},
    {XK_Control_L, scan::ctrl, false},  {XK_Control_R, scan::ctrl, false},  {XK_Alt_L, scan::alt, false},
    {XK_Alt_R, scan::alt, false},       {XK_ISO_Level3_Shift, scan::alt, false}, {XK_Caps_Lock, scan::caps_lock, false},
    {XK_Num_Lock, scan::num_lock, false}, {XK_Scroll_Lock, scan::scroll_lock, false},
    {XK_Super_L, scan::meta, false},    {XK_Super_R, scan::meta, false},
}};

// Keys that type a control byte whatever the modifiers.
struct TypingKey {
    unsigned long keysym;
    char byte;
};
// Searched before extended_keys, so these give one byte as both code and text: Return or keypad
// Enter give code 13 with "\r", and Shift+Tab's XK_ISO_Left_Tab still types a tab.
constexpr std::array<TypingKey, 6> control_keys = {{
    {XK_Return, '\r'}, {XK_KP_Enter, '\r'}, {XK_BackSpace, '\b'}, {XK_Tab, '\t'}, {XK_ISO_Left_Tab, '\t'},
    {XK_Escape, '\x1b'},
}};

}  // namespace

MappedKey map_key(unsigned long keysym, std::string_view typed) {
    for (const TypingKey& key : control_keys)
        if (key.keysym == keysym) return {static_cast<unsigned char>(key.byte), std::string(1, key.byte)};
    for (const ExtendedKey& key : extended_keys)
        if (key.keysym == keysym)
            return {screen::extended_code(key.scan_code), key.enters_text ? screen::extended_entry(key.scan_code) : ""};
    // A key we have no code for still counts as a key press, typing nothing.
    if (typed.empty()) return {screen::unknown_key_code, ""};
    // A typing key: its code is the character as typed (the keysym when it is one, so Ctrl+A
    // still reports 'a'), its text the byte it typed.
    const int code = keysym >= 0x20 && keysym <= 0xFF ? static_cast<int>(keysym) : static_cast<unsigned char>(typed[0]);
    return {code, std::string(1, typed[0])};
}

RuntimeKey runtime_key(unsigned long keysym, bool ctrl, bool alt) {
    // Stop is tested before pause, so Ctrl+Pause stops rather than pauses; Scroll Lock without
    // Ctrl is no runtime key and goes on to the tables.
    if (keysym == XK_Break || (ctrl && (keysym == XK_Pause || keysym == XK_Scroll_Lock))) return RuntimeKey::stop;
    if (alt && keysym == XK_F4) return RuntimeKey::stop;
    if (keysym == XK_Pause || (ctrl && keysym == XK_Num_Lock)) return RuntimeKey::pause;
    if (alt && (keysym == XK_Return || keysym == XK_KP_Enter)) return RuntimeKey::toggle_full_screen;
    return RuntimeKey::none;
}

PressAction decide_press(unsigned long keysym, std::string_view typed, unsigned modifier_state, bool repeat) {
    const RuntimeKey runtime = runtime_key(keysym, (modifier_state & ControlMask) != 0, (modifier_state & Mod1Mask) != 0);
    // A stop counts even on an auto-repeat; every runtime key returns an empty MappedKey, code 0,
    // so it never reaches the game's queues.
    if (runtime == RuntimeKey::stop) return {runtime, {}};
    if (runtime != RuntimeKey::none) return {repeat ? RuntimeKey::none : runtime, {}};
    return {RuntimeKey::none, map_key(keysym, typed)};
}

}  // namespace dk::platform
