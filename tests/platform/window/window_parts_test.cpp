// The window's pure parts: key mapping and the picture.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <tuple>
#include <string>
#include <vector>

#include "platform/glyphs.hpp"
#include "platform/key_map.hpp"
#include "platform/picture.hpp"
#include "screen/keys.hpp"

// Last: its None macro would clash with gtest.
#include <X11/X.h>

namespace dk::platform {
namespace {


// map_key turns a keysym, and the text X looked up for it, into a code and a typed entry. The
// cases show that keypad keys match the main row and that Ctrl+A keeps code 'a' while typing the
// control character. Function and arrow keys get extended codes and entries from their scan
// numbers, modifiers get a code but no entry, and keys outside the mapping get unknown_key_code
// with nothing typed.
TEST(KeyMap, CodesAndTextEntries) {
    using screen::extended_code, screen::extended_entry;
    namespace scan = screen::scan;
    struct Case {
        unsigned long keysym;
        std::string looked_up;
        int code;
        std::string typed;
    };
    const Case cases[] = {
        {XK_a, "a", 'a', "a"},
        {XK_A, "A", 'A', "A"},
        {XK_a, "\x01", 'a', "\x01"},  // Ctrl+A
        {XK_7, "7", '7', "7"},
        {XK_KP_7, "7", '7', "7"},
        {XK_comma, ",", ',', ","},
        {XK_space, " ", 32, " "},
        {XK_Return, "\r", 13, "\r"},
        {XK_KP_Enter, "\r", 13, "\r"},
        {XK_BackSpace, "\b", 8, "\b"},
        {XK_Tab, "\t", 9, "\t"},
        {XK_Escape, "\x1b", 27, "\x1b"},
        {XK_F1, "", extended_code(scan::f1), extended_entry(scan::f1)},
        {XK_F10, "", extended_code(scan::f10), extended_entry(scan::f10)},
        {XK_F12, "", extended_code(scan::f12), extended_entry(scan::f12)},
        {XK_Up, "", extended_code(scan::up), extended_entry(scan::up)},
        {XK_KP_Left, "", extended_code(scan::left), extended_entry(scan::left)},
        {XK_Delete, "\x7f", extended_code(scan::del), extended_entry(scan::del)},
        {XK_Shift_L, "", extended_code(scan::left_shift), ""},
        {XK_Control_R, "", extended_code(scan::ctrl), ""},
        {XK_Caps_Lock, "", extended_code(scan::caps_lock), ""},
        {XK_eacute, "\xe9", 0xE9, "\xe9"},
        {0x1008FF14, "", screen::unknown_key_code, ""},  // a media key: a press that types nothing
        {XK_Cyrillic_a, "", screen::unknown_key_code, ""},
    };
    for (const Case& c : cases) {
        const MappedKey key = map_key(c.keysym, c.looked_up);
        // Streaming the keysym in hex names the failing case, since several rows share a keysym,
        // such as XK_a.
        EXPECT_EQ(key.code, c.code) << std::hex << c.keysym;
        EXPECT_EQ(key.typed, c.typed) << std::hex << c.keysym;
    }
}

// Stop comes from Alt+F4, or from Ctrl with Break, Pause or Scroll Lock. Pause comes from Pause
// alone or from Ctrl+Num Lock, and Alt+Enter toggles full screen. The paired rows show that the
// same keys without their modifier give none, as does Ctrl+Alt on a letter.
TEST(KeyMap, RuntimeKeys) {
    struct Case {
        unsigned long keysym;
        bool ctrl, alt;
        RuntimeKey action;
    };
    const Case cases[] = {
        {XK_F4, false, true, RuntimeKey::stop},          {XK_F4, false, false, RuntimeKey::none},
        {XK_Break, true, false, RuntimeKey::stop},       {XK_Pause, true, false, RuntimeKey::stop},
        {XK_Scroll_Lock, true, false, RuntimeKey::stop}, {XK_Scroll_Lock, false, false, RuntimeKey::none},
        {XK_Pause, false, false, RuntimeKey::pause},     {XK_Num_Lock, true, false, RuntimeKey::pause},
        {XK_Num_Lock, false, false, RuntimeKey::none},   {XK_Return, false, true, RuntimeKey::toggle_full_screen},
        {XK_Return, true, false, RuntimeKey::none},      {XK_a, true, true, RuntimeKey::none},
    };
    for (const Case& c : cases) EXPECT_EQ(runtime_key(c.keysym, c.ctrl, c.alt), c.action) << std::hex << c.keysym;
}

// Ctrl and Alt count only when the press's own modifier state holds them: a modifier released
// outside the window leaves no trace in the next event.
TEST(KeyMap, PressDecisionsFollowTheEventsModifierState) {
    using screen::extended_code;
    namespace scan = screen::scan;
    struct Case {
        unsigned long keysym;
        std::string looked_up;
        unsigned state;
        bool repeat;
        RuntimeKey runtime;
        int code;
    };
    // decide_press reads Ctrl and Alt from the raw state bits, so Shift, Lock and Mod2 leave Pause
    // a plain pause. A repeat suppresses pause and the full-screen toggle, but not Alt+F4.
    // Whenever a runtime action fires, the expected key code is 0. Otherwise it is map_key's code,
    // as for F4 alone, whose scan number this case takes as three past F1's.
    const Case cases[] = {
        {XK_Pause, "", 0, false, RuntimeKey::pause, 0},
        {XK_Pause, "", ControlMask, false, RuntimeKey::stop, 0},
        {XK_Pause, "", 0, true, RuntimeKey::none, 0},  // a held Pause pauses once
        {XK_Pause, "", ShiftMask | LockMask | Mod2Mask, false, RuntimeKey::pause, 0},
        {XK_F4, "", Mod1Mask, false, RuntimeKey::stop, 0},
        {XK_F4, "", Mod1Mask, true, RuntimeKey::stop, 0},
        {XK_F4, "", 0, false, RuntimeKey::none, extended_code(scan::f1 + 3)},
        {XK_Return, "\r", Mod1Mask, false, RuntimeKey::toggle_full_screen, 0},
        {XK_Return, "\r", Mod1Mask, true, RuntimeKey::none, 0},
        {XK_Return, "\r", 0, false, RuntimeKey::none, 13},
        {XK_Return, "\r", ControlMask, false, RuntimeKey::none, 13},
        {XK_Num_Lock, "", ControlMask, false, RuntimeKey::pause, 0},
        {XK_Scroll_Lock, "", ControlMask, false, RuntimeKey::stop, 0},
        {XK_Break, "", 0, false, RuntimeKey::stop, 0},
        {XK_a, "\x01", ControlMask, false, RuntimeKey::none, 'a'},
        {XK_Control_L, "", 0, false, RuntimeKey::none, extended_code(scan::ctrl)},
        {XK_Alt_L, "", ControlMask, false, RuntimeKey::none, extended_code(scan::alt)},
    };
    for (const Case& c : cases) {
        const PressAction action = decide_press(c.keysym, c.looked_up, c.state, c.repeat);
        EXPECT_EQ(action.runtime, c.runtime) << std::hex << c.keysym << ' ' << c.state << ' ' << c.repeat;
        EXPECT_EQ(action.key.code, c.code) << std::hex << c.keysym << ' ' << c.state << ' ' << c.repeat;
    }
}

// render_frame writes 3 bytes a pixel into a 640 by 400 picture. Each cell covers 8 by 16 pixels,
// so cells 0 and 1 sit side by side in the top row at x offsets 0 and 8. A glyph row byte holds
// its leftmost pixel in bit 7; a set bit takes the foreground palette entry and a clear one the
// background.
TEST(Picture, CellsArePaintedInFullWithTheirGlyphAndColours) {
    screen::Frame frame;
    frame.cells[0] = {'A', 15, 0};
    frame.cells[1] = {0x97, 14, 1};  // a dash in yellow on blue
    std::vector<std::uint8_t> rgb;
    render_frame(frame, rgb);
    ASSERT_EQ(rgb.size(), std::size_t{640 * 400 * 3});
    for (int cell = 0; cell < 2; ++cell) {
        const screen::Cell& c = frame.cells[static_cast<std::size_t>(cell)];
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool on = (glyphs[c.ch][static_cast<std::size_t>(y)] >> (7 - x)) & 1;
                const std::uint32_t colour = palette[on ? c.fg : c.bg];
                const std::uint8_t* px = &rgb[static_cast<std::size_t>((y * 640 + cell * 8 + x) * 3)];
                // Palette entries pack red, green and blue as 0xRRGGBB, so the three bytes are put
                // back together in that order before comparing.
                EXPECT_EQ(px[0] << 16 | px[1] << 8 | px[2], static_cast<int>(colour)) << cell << ' ' << x << ',' << y;
            }
    }
    EXPECT_NE(glyphs[0x97], glyphs['?']);  // the dash has its own glyph
    EXPECT_NE(glyphs[0xA6], glyphs['?']);
}

// fit_picture scales by the smaller of the two window-to-picture ratios and centres the result.
// For 1280x1024 with 30 rows, 480 pixels high in these cases, the ratios are 2 and 2.13, giving
// 1280x960 with (1024 - 960) / 2 = 32 above. With 25 rows, 400 high, the result is 1280x800 at y
// 112. 1000x480 caps the scale at 1, leaving 180 on each side.
TEST(Picture, FitKeepsTheAspectCentredWithBars) {
    struct Case {
        int window_width, window_height, picture_rows;
        Placement expected;
    };
    const Case cases[] = {
        {640, 480, 30, {0, 0, 640, 480}},
        {1280, 1024, 30, {0, 32, 1280, 960}},
        {1280, 1024, 25, {0, 112, 1280, 800}},
        {1000, 480, 30, {180, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        const Placement p = fit_picture(c.window_width, c.window_height, picture_width, picture_height(c.picture_rows));
        EXPECT_EQ(std::tie(p.x, p.y, p.width, p.height),
                  std::tie(c.expected.x, c.expected.y, c.expected.width, c.expected.height))
            << c.window_width << 'x' << c.window_height;
    }
}

// whole is the fitted scale rounded down but never below 1, and exact tells whether the fit is
// that whole factor. 3840x2160 fits at min(6, 4.5) = 4.5, so it gives 4 and is not exact, while
// 2560x1440 fits at exactly 3. 533x400 and 200x150 fit below 1 yet still report 1.
TEST(Picture, SharpScalingTakesTheLargestWholeFactorThatFits) {
    struct Case {
        int window_width, window_height, picture_rows;
        int whole;
        bool exact;
    };
    const Case cases[] = {
        {640, 480, 30, 1, true},    {1280, 1024, 30, 2, true},  {1920, 1440, 30, 3, true},
        {1280, 1024, 25, 2, true},  {1000, 750, 30, 1, false},  {1279, 1024, 30, 1, false},
        {1366, 768, 30, 1, false},  {3840, 2160, 30, 4, false}, {2560, 1440, 30, 3, true},
        {533, 400, 30, 1, false},   {576, 432, 30, 1, false},   {200, 150, 30, 1, false},
    };
    for (const Case& c : cases) {
        const int height = picture_height(c.picture_rows);
        const SharpScaling s =
            sharp_scaling(fit_picture(c.window_width, c.window_height, picture_width, height), picture_width, height);
        EXPECT_EQ(s.whole, c.whole) << c.window_width << 'x' << c.window_height;
        EXPECT_EQ(s.exact, c.exact) << c.window_width << 'x' << c.window_height;
    }
}

// icon_property gives the width and height, then 50 * 50 pixel values row by row with alpha in the
// top byte. Index 2 + 40 * 50 + 8 is row 40, column 8.
TEST(Picture, IconIsFiftyByFiftyWithOpaqueAndClearPixels) {
    const std::vector<unsigned long> icon = icon_property();
    ASSERT_EQ(icon.size(), std::size_t{2 + 50 * 50});
    EXPECT_EQ(icon[0], 50u);
    EXPECT_EQ(icon[1], 50u);
    EXPECT_EQ(icon[2] >> 24, 0u);                    // top-left corner is clear
    EXPECT_EQ(icon[2 + 40 * 50 + 8] >> 24, 0xFFu);  // the left tower is opaque
}

}  // namespace
}  // namespace dk::platform
