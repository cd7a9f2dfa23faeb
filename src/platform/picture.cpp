/*
 * Turns a frame of text cells into RGB pixels, fits that picture into a window and builds the
 * window's icon. render_frame paints each cell from its glyph bitmap in two palette colours;
 * fit_picture and sharp_scaling then decide where and by what whole factor the picture is drawn.
 */
#include "platform/picture.hpp"

#include <algorithm>

#include "platform/glyphs.hpp"

namespace dk::platform {

void render_frame(const screen::Frame& frame, std::vector<std::uint8_t>& rgb) {
    const std::size_t stride = picture_width * 3;
    rgb.resize(stride * static_cast<std::size_t>(picture_height(frame.rows)));
    for (int row = 1; row <= frame.rows; ++row) {
        for (int column = 1; column <= screen::screen_columns; ++column) {
            const screen::Cell& cell = frame.at(row, column);
            // Each glyph row is a byte whose high bit is the leftmost pixel; a set bit picks
            // colours[1], the foreground, and a clear bit colours[0], the background.
            const Glyph& glyph = glyphs[cell.ch];
            const std::uint32_t colours[2] = {palette[cell.bg & 15], palette[cell.fg & 15]};
            for (int y = 0; y < glyph_height; ++y) {
                // For row 2, column 3 and y 0, out starts 16 rows down and 2 * 8 * 3 = 48 bytes
                // into that row.
                std::uint8_t* out = rgb.data() + static_cast<std::size_t>((row - 1) * glyph_height + y) * stride +
                                    static_cast<std::size_t>((column - 1) * glyph_width * 3);
                for (int x = 0; x < glyph_width; ++x) {
                    const std::uint32_t c = colours[(glyph[static_cast<std::size_t>(y)] >> (7 - x)) & 1];
                    *out++ = static_cast<std::uint8_t>(c >> 16);
                    *out++ = static_cast<std::uint8_t>(c >> 8);
                    *out++ = static_cast<std::uint8_t>(c);
                }
            }
        }
    }
}

// With a window of 0 or fewer pixels on a side, the placement is all zeros.
Placement fit_picture(int window_width, int window_height, int width, int height) {
    if (window_width <= 0 || window_height <= 0) return {};
    Placement p;
    // Compare window_width/width with window_height/height without rounding.
    if (static_cast<long>(window_width) * height <= static_cast<long>(window_height) * width) {
        p.width = window_width;
        p.height = static_cast<int>(static_cast<long>(window_width) * height / width);
    } else {
        p.height = window_height;
        p.width = static_cast<int>(static_cast<long>(window_height) * width / height);
    }
    p.x = (window_width - p.width) / 2;
    p.y = (window_height - p.height) / 2;
    return p;
}

SharpScaling sharp_scaling(const Placement& placement, int width, int height) {
    // For the 1728x1080 placement, whole is min(2, 2) = 2; exact is false, since 2 * 640 is 1280,
    // not 1728.
    const int whole = std::max(1, std::min(placement.width / width, placement.height / height));
    return {whole, placement.width == whole * width && placement.height == whole * height};
}

namespace {

// A small grey keep: two crenellated towers, a wall between them with a dark arched gate, on a
// transparent ground.
std::uint32_t icon_pixel(int x, int y) {
    constexpr std::uint32_t clear = 0x00000000, stone = 0xFF8C8C96, edge = 0xFF3C3C46, gate = 0xFF2A1A0E,
                            window_glow = 0xFFF0C040, banner = 0xFFC02020;
    // The towers are 14 columns wide, with the wall in the 16 columns between them.
    const bool left_tower = x >= 3 && x < 17, right_tower = x >= 33 && x < 47, wall = x >= 17 && x < 33;
    // Merlons are 3 pixels wide with gaps of 3 pixels between them.
    const auto merlon = [](int local) { return (local / 3) % 2 == 0; };
    if (x == 25 && y >= 2 && y < 12) return edge;  // flag pole
    if (x > 25 && x <= 32 && y >= 2 && y < 7) return banner;
    if ((left_tower || right_tower) && y >= 6) {
        const int local = left_tower ? x - 3 : x - 33;
        if (y < 10 && !merlon(local)) return clear;
        if (y >= 16 && y < 22 && local >= 5 && local < 9) return window_glow;
        return (local == 0 || local == 13 || y == 49) ? edge : stone;
    }
    if (wall && y >= 16) {
        if (y < 20 && !merlon(x - 17)) return clear;
        const int dx = x - 25;
        // The arch is a straight gate from y 34 down, capped by a disc of radius squared 29 around
        // (25, 34).
        const bool in_arch = x >= 20 && x < 30 && (y >= 34 || (dx * dx + (y - 34) * (y - 34) <= 25 + 4));
        if (in_arch && y < 49) return gate;
        return y == 49 ? edge : stone;
    }
    return clear;
}

}  // namespace

std::vector<unsigned long> icon_property() {
    // The first two items give width and height; each pixel then fills one item, top row first.
    std::vector<unsigned long> data = {icon_size, icon_size};
    for (int y = 0; y < icon_size; ++y)
        for (int x = 0; x < icon_size; ++x) data.push_back(icon_pixel(x, y));
    return data;
}

}  // namespace dk::platform
