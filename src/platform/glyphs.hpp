#pragma once
// The 8x16 glyph of every byte of the text screen (Windows-1252), generated at build time
// from the console font. Row 0 is the top; bit 7 of a row is its leftmost pixel.
#include <array>
#include <cstdint>

namespace dk::platform {

using Glyph = std::array<std::uint8_t, 16>;
inline constexpr int glyph_width = 8;
inline constexpr int glyph_height = 16;

extern const std::array<Glyph, 256> glyphs;

}  // namespace dk::platform
