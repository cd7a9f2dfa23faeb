/*
 * Checks TextScreen's cursor, hold and scroll rules by printing text and reading the cells back
 * row by row. The table-driven suite runs each PrintCase's steps on a fresh screen set to
 * mode12_rows. It then compares the cursor, the held flag and the trimmed rows with the case. The
 * other tests compare one long print with byte-by-byte printing, and cover clearing, page copies
 * and the 25-row startup screen.
 */
#include "screen/text_screen.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dk::screen {
namespace {

std::string row_text(const TextScreen& s, int row) {
    std::string out;
    for (int c = 1; c <= screen_columns; ++c) out += static_cast<char>(s.cell(row, c).ch);
    // On a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, so the whole string
    // is erased and the row reads as empty.
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

// One step of a print script: locate (row > 0), then fit and print `text`, with or without a break.
struct Step {
    int row = 0, column = 0;
    std::string text;
    bool line_break = true;
    bool fit = true;
};

struct PrintCase {
    const char* name;
    std::vector<Step> steps;
    int cursor_row, cursor_column;  // as the game reads them
    // Set when a print ended exactly at column 80 and the cursor waits there, so the next
    // non-empty text starts on the following row.
    bool held;
    std::vector<std::pair<int, std::string>> rows;  // expected rows (trimmed)
};

// Lets googletest print the case name instead of raw bytes when a case fails.
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

class PrintRules : public testing::TestWithParam<PrintCase> {};

TEST_P(PrintRules, CursorAndRowsFollowThePrintRules) {
    const PrintCase& c = GetParam();
    TextScreen s;
    s.set_rows(mode12_rows);
    for (const Step& step : c.steps) {
        if (step.row > 0) s.locate(step.row, step.column);
        if (step.fit) s.fit_text_on_line(step.text);
        s.print_text(step.text, step.line_break);
    }
    EXPECT_EQ(s.cursor_row(), c.cursor_row);
    EXPECT_EQ(s.cursor_column(), c.cursor_column);
    EXPECT_EQ(s.held(), c.held);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(row_text(s, row), text) << "row " << row;
}

// s80 fills a row exactly from column 1. s79 is one short of that, yet from column 3 it needs 79
// of only 78 free columns, so fitting moves it down a row.
const std::string s80(80, 'x');
const std::string s79(79, 'y');

// Example, fit_keeps_78_after_prompt: locate 5,3 leaves 78 columns, so 78 q's fit on row 5. They
// end at column 80 and hold the cursor, which reads as 6,1 with held true.
INSTANTIATE_TEST_SUITE_P(
    Table, PrintRules,
    testing::Values(
        PrintCase{"short_line", {{0, 0, "abc"}}, 2, 1, false, {{1, "abc"}, {2, ""}}},
        PrintCase{"piece_stays_on_row", {{0, 0, "> ", false}}, 1, 3, false, {{1, ">"}}},
        PrintCase{"full_row_holds_cursor", {{0, 0, s80, false}}, 2, 1, true, {{1, s80}}},
        PrintCase{"full_line_takes_one_row", {{0, 0, s80}, {0, 0, "next"}}, 3, 1, false,
                  {{1, s80}, {2, "next"}, {3, ""}}},
        PrintCase{"held_then_text_starts_next_row", {{0, 0, s80, false}, {0, 0, "z", false}}, 2, 2, false,
                  {{1, s80}, {2, "z"}}},
        PrintCase{"held_then_empty_print_keeps_hold", {{0, 0, s80, false}, {0, 0, "", false}}, 2, 1, true, {}},
        PrintCase{"wrap_after_column_80", {{0, 0, s80 + "tail", false, false}}, 2, 5, false, {{1, s80}, {2, "tail"}}},
        PrintCase{"fit_moves_long_text_down", {{5, 3, s79}}, 7, 1, false, {{5, ""}, {6, s79}}},
        PrintCase{"fit_keeps_78_after_prompt", {{5, 3, std::string(78, 'q'), false}}, 6, 1, true,
                  {{5, "  " + std::string(78, 'q')}}},
        PrintCase{"fit_never_moves_from_column_1", {{5, 1, s80 + "!", false}}, 6, 2, false, {{5, s80}, {6, "!"}}},
        PrintCase{"break_at_row_29_scrolls", {{1, 1, "top"}, {2, 1, "second"}, {29, 1, "bottom"}}, 29, 1, false,
                  {{1, "second"}, {28, "bottom"}, {29, ""}}},
        PrintCase{"break_from_row_30_scrolls_rows_1_to_29", {{30, 1, "last"}, {2, 1, "two", false}, {30, 1, "again"}},
                  29, 1, false, {{1, "two"}, {30, "again"}}},
        PrintCase{"wrap_below_row_29_scrolls", {{29, 75, "0123456789", false, false}}, 29, 5, false,
                  {{28, std::string(74, ' ') + "012345"}, {29, "6789"}}},
        PrintCase{"locate_ends_hold", {{0, 0, s80, false}, {3, 7, "", false}}, 3, 7, false, {}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

// A long text drawn in one call must leave the screen exactly as drawing it byte by byte does.
TEST(TextScreen, LongTextMatchesBytewisePrinting) {
    const struct {
        int row, column;
        std::size_t length;
        bool held;
    } cases[] = {{1, 1, 80 * 28, false}, {1, 1, 80 * 29 + 1, false}, {24, 3, 79 + 80 * 40, false},
                 {29, 80, 5000, false}, {10, 1, 80 * 35, true}, {30, 5, 3000, false}, {2, 17, 100000, false}};
    for (const auto& c : cases) {
        std::string text;
        // Letters cycle a to z, so a run placed one cell off changes the frame comparison.
        for (std::size_t i = 0; i < c.length; ++i) text += static_cast<char>('a' + i % 26);
        TextScreen whole, bytewise;
        for (TextScreen* s : {&whole, &bytewise}) {
            s->set_rows(mode12_rows);
            // Labelling every row means any scroll moves visible text, so a wrong scroll count
            // changes the frame.
            for (int r = 1; r <= 30; ++r) {
                s->locate(r, 1);
                s->print_text("row " + std::to_string(r), false);
            }
            // Held cases start at column 1 and print 80 '#', so the long text begins from a held
            // cursor.
            s->locate(c.row, c.held ? 1 : c.column);
            if (c.held) s->print_text(std::string(80, '#'), false);
        }
        whole.print_text(text, true);
        for (char ch : text) bytewise.print_text(std::string(1, ch), false);
        // The empty print with a break gives the byte-by-byte screen the same closing break as the
        // single long call.
        bytewise.print_text("", true);
        Frame a, b;
        whole.snapshot(a);
        bytewise.snapshot(b);
        EXPECT_TRUE(a == b) << c.row << "," << c.column << " length " << c.length;
        EXPECT_EQ(whole.cursor_row(), bytewise.cursor_row());
        EXPECT_EQ(whole.cursor_column(), bytewise.cursor_column());
    }
}

TEST(TextScreen, ClearFillsBackgroundAndHomesCursor) {
    TextScreen s;
    s.set_rows(mode12_rows);
    s.set_color(15, 0);
    s.print_text("hello", true);
    // The background changes just before clear, so the expected cells show that clear fills with
    // the colors current at that moment.
    s.set_color(15, 4);
    s.clear();
    EXPECT_EQ(s.cursor_row(), 1);
    EXPECT_EQ(s.cursor_column(), 1);
    EXPECT_EQ(s.cell(1, 1), (Cell{' ', 15, 4}));
    EXPECT_EQ(s.cell(30, 80), (Cell{' ', 15, 4}));
}

TEST(TextScreen, CopyPageSavesAndRestoresCellsOnly) {
    TextScreen s;
    s.set_rows(mode12_rows);
    s.print_text("saved", false);
    // Copies page 0 into page 1 before more text lands, then copies it back, so row 1 again reads
    // "saved".
    s.copy_page(0, 1);
    s.print_text(" and more", true);
    s.copy_page(1, 0);
    EXPECT_EQ(row_text(s, 1), "saved");
    EXPECT_EQ(s.cursor_row(), 2);  // the cursor is not part of a page
}

TEST(TextScreen, StartupScreenHas25RowsAndScrollsAbove25) {
    TextScreen s;
    EXPECT_EQ(s.rows(), 25);
    // Without set_rows the screen keeps its startup 25 rows. A break at row 24 scrolls and leaves
    // the cursor on row 24, just as row 29 does with mode12_rows.
    s.locate(24, 1);
    s.print_text("x", true);
    EXPECT_EQ(s.cursor_row(), 24);
}

}  // namespace
}  // namespace dk::screen
