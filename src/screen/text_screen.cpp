/*
 * Holds the visible page 0 as row-major 80-column cells and moves a 1-based cursor over it.
 * print_text first drops leading rows that would scroll out of sight, then writes byte by byte,
 * holding the cursor after column 80 until the next byte or break. A break at the print region's
 * bottom scrolls rows up and leaves the last row untouched. Each change to page 0 bumps version_.
 */
#include "screen/text_screen.hpp"

#include <algorithm>

namespace dk::screen {

namespace {
std::size_t page_size(int rows) { return static_cast<std::size_t>(rows * screen_columns); }
}  // namespace

// Page 1 is emptied so that its next use through page() rebuilds it at the new size, which keeps
// both pages the same length for copy_page.
void TextScreen::set_rows(int rows) {
    rows_ = rows;
    pages_[0].assign(page_size(rows), Cell{' ', fg_, bg_});
    pages_[1].clear();
    row_ = 1;
    column_ = 1;
    held_ = false;
    ++version_;
}

void TextScreen::clear() {
    std::fill(pages_[0].begin(), pages_[0].end(), Cell{' ', fg_, bg_});
    locate(1, 1);
    ++version_;
}

void TextScreen::locate(int row, int column) {
    row_ = row;
    column_ = column;
    held_ = false;
}

int TextScreen::cursor_row() const { return held_ ? std::min(row_ + 1, rows_) : row_; }

int TextScreen::cursor_column() const { return held_ ? 1 : column_; }

void TextScreen::fit_text_on_line(std::string_view text) {
    // At column 75 a 7-byte text needs 74 + 7 = 81 > 80 columns and moves down, while a 6-byte one
    // still fits. A held cursor is left alone here because put breaks the line anyway.
    if (column_ > 1 && !held_ && column_ - 1 + static_cast<long long>(text.size()) > screen_columns) line_break();
}

void TextScreen::print_text(std::string_view text, bool line_break_after) {
    text.remove_prefix(skip_lines_that_scroll_away(text));
    for (char ch : text) put(static_cast<std::uint8_t>(ch));
    if (line_break_after) line_break();
}

// A text that wraps over more rows than the print region would scroll them all out of sight:
// blanks the region, puts the cursor at its top and returns how many bytes those rows held, so
// only the rest is printed. A very long text thus costs no more than a screenful.
std::size_t TextScreen::skip_lines_that_scroll_away(std::string_view text) {
    const int bottom = print_region_bottom();
    if (text.empty() || row_ > bottom) return 0;
    if (held_) line_break();
    const std::size_t offset = static_cast<std::size_t>(column_ - 1);
    // Example with 25 rows (bottom 24), cursor at column 11 and 2000 bytes: offset 10 and lines
    // (10 + 1999) / 80 + 1 = 26. The region is blanked, and 2 * 80 - 10 = 150 bytes (70 for the
    // first row, 80 for the second) are skipped. The remaining 1850 bytes fill rows 1 to 24 just
    // as they would have after scrolling.
    const std::size_t lines = (offset + text.size() - 1) / screen_columns + 1;
    if (lines <= static_cast<std::size_t>(bottom)) return 0;
    std::fill_n(pages_[0].begin(), bottom * screen_columns, Cell{' ', fg_, bg_});
    locate(1, 1);
    ++version_;
    return (lines - static_cast<std::size_t>(bottom)) * screen_columns - offset;
}

void TextScreen::put(std::uint8_t ch) {
    if (held_) line_break();
    at(row_, column_) = Cell{ch, fg_, bg_};
    ++version_;
    if (column_ < screen_columns)
        ++column_;
    else
        held_ = true;
}

void TextScreen::line_break() {
    held_ = false;
    column_ = 1;
    // A cursor that locate put on the last row also lands here, so its break scrolls the region
    // and moves the cursor up to the region's bottom.
    if (row_ >= print_region_bottom()) {
        scroll_print_region();
        row_ = print_region_bottom();
    } else {
        ++row_;
    }
}

void TextScreen::scroll_print_region() {
    auto& cells = pages_[0];
    const auto width = static_cast<std::ptrdiff_t>(screen_columns);
    const auto bottom_start = cells.begin() + (print_region_bottom() - 1) * width;
    std::copy(cells.begin() + width, bottom_start + width, cells.begin());
    std::fill(bottom_start, bottom_start + width, Cell{' ', fg_, bg_});
    ++version_;
}

TextScreen::Page& TextScreen::page(int index) {
    auto& p = pages_[static_cast<std::size_t>(index)];
    if (p.empty()) p.assign(page_size(rows_), Cell{' ', fg_, bg_});
    return p;
}

void TextScreen::copy_page(int from, int to) {
    if (from == to) return;
    const Page& source = page(from);
    page(to) = source;
    if (to == 0) ++version_;
}

const Cell& TextScreen::cell(int row, int column) const {
    return pages_[0][static_cast<std::size_t>((row - 1) * screen_columns + column - 1)];
}

void TextScreen::snapshot(Frame& out) const {
    out.rows = rows_;
    out.cells = pages_[0];
}

}  // namespace dk::screen
