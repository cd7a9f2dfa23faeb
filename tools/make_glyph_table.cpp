// Build-time generator: reads a PSF1 or PSF2 console font (gzip-compressed) with a unicode
// table and writes a C++ source holding one 8x16 glyph for each Windows-1252 byte.
// Usage: make_glyph_table FONT.psf.gz OUTPUT.cpp
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Glyph = std::array<std::uint8_t, 16>;

// Unicode code point of each byte 0x80-0x9F in Windows-1252; 0 where the byte is unassigned.
constexpr std::array<char32_t, 32> cp1252_high = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t cp1252_to_unicode(int byte) {
    if (byte < 0x20 || byte == 0x7F) return 0;
    if (byte >= 0x80 && byte < 0xA0) return cp1252_high[static_cast<std::size_t>(byte - 0x80)];
    return static_cast<char32_t>(byte);
}

std::vector<std::uint8_t> read_gzip(const char* path) {
    gzFile file = gzopen(path, "rb");
    if (!file) throw std::runtime_error(std::string("cannot open ") + path);
    std::vector<std::uint8_t> data;
    std::array<std::uint8_t, 4096> chunk{};
    int n = 0;
    while ((n = gzread(file, chunk.data(), chunk.size())) > 0) data.insert(data.end(), chunk.begin(), chunk.begin() + n);
    gzclose(file);
    if (n < 0) throw std::runtime_error(std::string("cannot read ") + path);
    return data;
}

struct Font {
    std::vector<Glyph> glyphs;
    std::map<char32_t, std::size_t> by_code_point;  // first glyph that shows each code point
};

std::uint32_t le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d.at(at) | d.at(at + 1) << 8 | d.at(at + 2) << 16 | static_cast<std::uint32_t>(d.at(at + 3)) << 24;
}

Glyph glyph_at(const std::vector<std::uint8_t>& d, std::size_t at) {
    Glyph g{};
    for (std::size_t i = 0; i < g.size(); ++i) g[i] = d.at(at + i);
    return g;
}

Font parse_psf1(const std::vector<std::uint8_t>& d) {
    const int mode = d.at(2);
    if (d.at(3) != 16) throw std::runtime_error("the font is not 8x16");
    const std::size_t count = (mode & 0x01) ? 512 : 256;
    if (!(mode & 0x06)) throw std::runtime_error("the font has no unicode table");
    Font font;
    for (std::size_t i = 0; i < count; ++i) font.glyphs.push_back(glyph_at(d, 4 + i * 16));
    std::size_t at = 4 + count * 16;
    for (std::size_t glyph = 0; glyph < count && at + 1 < d.size(); ++glyph) {
        bool in_sequence = false;
        for (; at + 1 < d.size(); at += 2) {
            const unsigned value = d[at] | d[at + 1] << 8;
            if (value == 0xFFFF) break;
            if (value == 0xFFFE) in_sequence = true;
            else if (!in_sequence) font.by_code_point.emplace(value, glyph);
        }
        at += 2;
    }
    return font;
}

Font parse_psf2(const std::vector<std::uint8_t>& d) {
    const std::uint32_t header = le32(d, 8), flags = le32(d, 12), count = le32(d, 16), size = le32(d, 20);
    const std::uint32_t height = le32(d, 24), width = le32(d, 28);
    if (width != 8 || height != 16 || size != 16) throw std::runtime_error("the font is not 8x16");
    if (!(flags & 1)) throw std::runtime_error("the font has no unicode table");
    Font font;
    for (std::size_t i = 0; i < count; ++i) font.glyphs.push_back(glyph_at(d, header + i * size));
    std::size_t at = header + count * size;
    for (std::size_t glyph = 0; glyph < count && at < d.size(); ++glyph) {
        bool in_sequence = false;
        while (at < d.size() && d[at] != 0xFF) {
            if (d[at] == 0xFE) { in_sequence = true; ++at; continue; }
            const std::uint8_t lead = d[at];
            const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
            char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
            for (int i = 1; i <= extra; ++i) cp = cp << 6 | (d.at(at + static_cast<std::size_t>(i)) & 0x3F);
            if (!in_sequence) font.by_code_point.emplace(cp, glyph);
            at += static_cast<std::size_t>(extra) + 1;
        }
        ++at;
    }
    return font;
}

Font parse_font(const std::vector<std::uint8_t>& d) {
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) return parse_psf1(d);
    if (d.size() >= 32 && d[0] == 0x72 && d[1] == 0xB5 && d[2] == 0x4A && d[3] == 0x86) return parse_psf2(d);
    throw std::runtime_error("not a PSF font");
}

// The glyph each byte shows: blank for control bytes, '?' where the font lacks the character.
std::array<Glyph, 256> build_table(const Font& font) {
    std::array<Glyph, 256> table{};
    const auto find = [&](char32_t cp) -> const Glyph* {
        const auto it = font.by_code_point.find(cp);
        return it == font.by_code_point.end() ? nullptr : &font.glyphs[it->second];
    };
    const Glyph* question = find(U'?');
    if (!question) throw std::runtime_error("the font has no '?'");
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t cp = cp1252_to_unicode(byte);
        if (cp == 0) continue;
        const Glyph* glyph = find(cp);
        const bool required = (byte >= 0x20 && byte < 0x7F) || byte == 0x93 || byte == 0x94 || byte == 0x97 || byte == 0xA6;
        if (!glyph && required) throw std::runtime_error("the font lacks a glyph for byte " + std::to_string(byte));
        table[static_cast<std::size_t>(byte)] = glyph ? *glyph : *question;
    }
    return table;
}

void write_source(const std::array<Glyph, 256>& table, const char* path) {
    std::ofstream out(path);
    out << "// Generated at build time from the console font; do not edit.\n"
           "#include \"platform/glyphs.hpp\"\n\nnamespace dk::platform {\n\n"
           "const std::array<Glyph, 256> glyphs = {{\n";
    char hex[8];
    for (const Glyph& g : table) {
        out << "    {{";
        for (std::size_t i = 0; i < g.size(); ++i) {
            std::snprintf(hex, sizeof hex, "0x%02X", g[i]);
            out << (i ? "," : "") << hex;
        }
        out << "}},\n";
    }
    out << "}};\n\n}  // namespace dk::platform\n";
    if (!out) throw std::runtime_error(std::string("cannot write ") + path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.psf.gz OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    try {
        write_source(build_table(parse_font(read_gzip(argv[1]))), argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
