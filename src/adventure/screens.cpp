#include "adventure/screens.hpp"

#include <array>
#include <string_view>

#include "adventure/help_text.hpp"

namespace dk::adventure {

namespace {

// One inventory row: listed while its flag is set, in the table's order.
struct CarriedItem {
    bool GameState::*flag;
    std::string_view line;
};

constexpr std::array<CarriedItem, 3> carried_items{{
    {&GameState::has_lantern, lantern_item_line},
    {&GameState::has_cross, cross_item_line},
    {&GameState::has_book, book_item_line},
}};

// Drops the keys left from the command line, then takes one new key.
void wait_for_new_key(screen::Runtime& rt) {
    rt.flush_typed_keys();
    rt.wait_for_key();
}

}  // namespace

void quit_ending(screen::Runtime& rt) {
    rt.clear_screen();
    rt.print_lines(farewell_lines);
    rt.end_program();
}

void help_screen(screen::Runtime& rt) {
    rt.clear_screen();
    rt.print_line({});
    rt.print_lines(help_box_lines);
    rt.print_line({});
    rt.print_line(press_any_key_line);
    // Any press ends the first wait; its entry goes with the leftovers, so a second key is needed.
    rt.sleep_until_key();
    wait_for_new_key(rt);
}

void inventory_screen(screen::Runtime& rt, const GameState& state) {
    rt.clear_screen();
    rt.print_line(inventory_title_line);
    rt.print_line({});
    for (const CarriedItem& item : carried_items) {
        if (state.*item.flag) rt.print_line(item.line);
    }
    rt.print_line({});
    rt.print_line(press_any_key_line);
    wait_for_new_key(rt);
}

}  // namespace dk::adventure
