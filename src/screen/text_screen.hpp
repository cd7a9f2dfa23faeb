#pragma once
// The text screen as the game sees it: pages of cells, the cursor and its print rules.
// Plain data and rules, touched only by the program thread; no OS or graphics calls.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace dk::screen {

inline constexpr int screen_columns = 80;
inline constexpr int startup_rows = 25;  // the window's first text screen, 640x400
inline constexpr int mode12_rows = 30;   // the 640x480 mode of set_screen_mode

struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A snapshot of the visible page, handed to the window to show.
struct Frame {
    int rows = startup_rows;
    std::vector<Cell> cells = std::vector<Cell>(static_cast<std::size_t>(startup_rows * screen_columns));

    const Cell& at(int row, int column) const {  // 1-based
        return cells[static_cast<std::size_t>((row - 1) * screen_columns + (column - 1))];
    }
    friend bool operator==(const Frame&, const Frame&) = default;
};

class TextScreen {
public:
    TextScreen() { set_rows(startup_rows); }

    // Switches the text size (25 or 30 rows): blank pages, page 1 dropped, cursor home.
    void set_rows(int rows);
    int rows() const { return rows_; }
    // The print region ends one row above the last; the last row is reached only by locate.
    int print_region_bottom() const { return rows_ - 1; }

    void set_color(std::uint8_t fg, std::uint8_t bg) { fg_ = fg; bg_ = bg; }
    void clear();

    // Moves the cursor; the caller has checked the range. Ends a held cursor.
    void locate(int row, int column);
    // The cursor as the game reads it: while held at column 80, the next row and column 1.
    int cursor_row() const;
    int cursor_column() const;
    bool held() const { return held_; }

    // Starts a new line when `text` would not fit on the rest of this one.
    void fit_text_on_line(std::string_view text);
    // Prints one glyph a byte, wrapping after column 80; a last byte in column 80 holds the cursor.
    void print_text(std::string_view text, bool line_break);

    // Copies the cells of one page to another (0 visible, 1 made on first use).
    void copy_page(int from, int to);

    const Cell& cell(int row, int column) const;  // page 0, 1-based
    void snapshot(Frame& out) const;
    // Grows with every change to page 0, so a caller can tell whether a frame is stale.
    std::uint64_t version() const { return version_; }

private:
    using Page = std::vector<Cell>;
    Page& page(int index);
    Cell& at(int row, int column) { return pages_[0][static_cast<std::size_t>((row - 1) * screen_columns + column - 1)]; }
    void line_break();
    void scroll_print_region();
    std::size_t skip_lines_that_scroll_away(std::string_view text);
    void put(std::uint8_t ch);

    int rows_ = startup_rows;
    std::array<Page, 2> pages_;  // page 1 stays empty until first used
    int row_ = 1;
    int column_ = 1;
    bool held_ = false;
    std::uint8_t fg_ = 7;
    std::uint8_t bg_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace dk::screen
