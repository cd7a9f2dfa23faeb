#pragma once
// The window's picture: a frame of cells turned into RGB pixels, its place in a window of any
// size, and the program's icon. Pure functions, no X or GL calls.
#include <array>
#include <cstdint>
#include <vector>

#include "screen/text_screen.hpp"

namespace dk::platform {

// The 16 text colours as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, 16> palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

inline constexpr int picture_width = screen::screen_columns * 8;
constexpr int picture_height(int rows) { return rows * 16; }

// Paints every cell of `frame` in full into `rgb` (3 bytes a pixel, top row first).
void render_frame(const screen::Frame& frame, std::vector<std::uint8_t>& rgb);

struct Placement {
    int x = 0, y = 0, width = 0, height = 0;  // from the window's top left
};

// The largest picture of the same aspect that fits the window, centred.
Placement fit_picture(int window_width, int window_height, int width, int height);

// Sharp scaling of a `width` x `height` picture shown at `placement`: the largest whole factor
// that fits (at least 1) is drawn with nearest-neighbour and the rest of the way, up or down,
// with linear filtering. `exact` when the whole factor alone fills the placement.
struct SharpScaling {
    int whole = 1;
    bool exact = false;
};
SharpScaling sharp_scaling(const Placement& placement, int width, int height);

inline constexpr int icon_size = 50;
// The icon as _NET_WM_ICON wants it: width, height, then ARGB pixels, top row first.
std::vector<unsigned long> icon_property();

}  // namespace dk::platform
