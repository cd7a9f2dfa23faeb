// Reads an xwd dump of the game window and prints its text screen, one line a row with trailing
// spaces cut, decoding each cell against the glyph table the window draws with. A cell that
// matches no glyph prints as 0x7F. The picture may be scaled and centred (full screen).
// Usage: screen_decoder DUMP.xwd ROWS
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/glyphs.hpp"
#include "platform/picture.hpp"

namespace {

struct Dump {
    int width = 0, height = 0;
    std::vector<std::uint8_t> data;
    std::uint32_t header_size = 0, byte_order = 0, bits_per_pixel = 0, bytes_per_line = 0, ncolors = 0;
    std::uint32_t red_mask = 0, green_mask = 0, blue_mask = 0;

    std::uint32_t field(std::size_t index) const {  // big-endian header words
        const std::size_t at = index * 4;
        return static_cast<std::uint32_t>(data.at(at)) << 24 | data.at(at + 1) << 16 | data.at(at + 2) << 8 | data.at(at + 3);
    }
    // True when the pixel at (x, y) is bright (drawn in a light foreground on black).
    bool lit(int x, int y) const {
        const std::size_t bytes = bits_per_pixel / 8;
        const std::size_t at = header_size + ncolors * 12 + static_cast<std::size_t>(y) * bytes_per_line +
                               static_cast<std::size_t>(x) * bytes;
        std::uint32_t pixel = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint32_t b = data.at(at + i);
            pixel |= byte_order == 0 ? b << (8 * i) : b << (8 * (bytes - 1 - i));
        }
        const auto channel = [&](std::uint32_t mask) {
            if (!mask) return 0u;
            return (pixel & mask) / (mask & -mask) * 255 / (mask / (mask & -mask));
        };
        return channel(red_mask) + channel(green_mask) + channel(blue_mask) > 3 * 128;
    }
};

bool read_dump(const char* path, Dump& dump) {
    std::ifstream in(path, std::ios::binary);
    dump.data.assign(std::istreambuf_iterator<char>(in), {});
    if (dump.data.size() < 100) return false;
    dump.header_size = dump.field(0);
    dump.width = static_cast<int>(dump.field(4));
    dump.height = static_cast<int>(dump.field(5));
    dump.byte_order = dump.field(7);
    dump.bits_per_pixel = dump.field(11);
    dump.bytes_per_line = dump.field(12);
    dump.red_mask = dump.field(14);
    dump.green_mask = dump.field(15);
    dump.blue_mask = dump.field(16);
    dump.ncolors = dump.field(19);
    return dump.bits_per_pixel >= 24 &&
           dump.data.size() >= dump.header_size + dump.ncolors * 12 + std::size_t{dump.bytes_per_line} * dump.height;
}

// The byte whose glyph matches the cell: printable ASCII first, so blanks read as spaces.
char match_glyph(const dk::platform::Glyph& cell) {
    for (int pass = 0; pass < 2; ++pass)
        for (int b = 0; b < 256; ++b) {
            const bool first_pass = b >= 0x20 && b < 0x7F;
            if (first_pass == (pass == 0) && dk::platform::glyphs[static_cast<std::size_t>(b)] == cell)
                return static_cast<char>(b);
        }
    return '\x7f';
}

}  // namespace

int main(int argc, char** argv) {
    Dump dump;
    if (argc != 3 || !read_dump(argv[1], dump)) {
        std::fprintf(stderr, "usage: screen_decoder DUMP.xwd ROWS (a 24/32-bit xwd dump)\n");
        return 2;
    }
    const int rows = std::stoi(argv[2]);
    const int width = dk::platform::picture_width, height = dk::platform::picture_height(rows);
    const dk::platform::Placement p = dk::platform::fit_picture(dump.width, dump.height, width, height);
    for (int row = 0; row < rows; ++row) {
        std::string text;
        for (int column = 0; column < dk::screen::screen_columns; ++column) {
            dk::platform::Glyph cell{};
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 8; ++x) {
                    // The centre of the picture pixel, in window pixels.
                    const int wx = p.x + static_cast<int>((column * 8 + x + 0.5) * p.width / width);
                    const int wy = p.y + static_cast<int>((row * 16 + y + 0.5) * p.height / height);
                    if (dump.lit(wx, wy)) cell[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
                }
            text += match_glyph(cell);
        }
        text.erase(text.find_last_not_of(' ') + 1);
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
