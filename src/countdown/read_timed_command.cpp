#include "countdown/read_timed_command.hpp"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "screen/format.hpp"
#include "screen/strings.hpp"

namespace dk::countdown {

namespace {

constexpr int passes_per_second = 30;
constexpr double timer_resolution = 0.1;
constexpr int countdown_row = 2;
constexpr int countdown_column = 32;
constexpr std::string_view countdown_template = " [  ####:##  ]";
constexpr int backspace_key = 8;
constexpr int enter_key = 13;
constexpr int space_key = 32;

// Throws away every key event and typed key waiting at the call; never waits.
void drain_waiting_keys(screen::Runtime& rt) {
    for (;;) {
        const int key_code = rt.poll_key_event();
        (void)rt.poll_key_text();
        const bool no_typed_key = rt.poll_key_text().empty();
        if (key_code == 0 && no_typed_key) return;
    }
}

bool joins_the_line(int key_code) {
    return key_code == space_key || (key_code >= 'A' && key_code <= 'Z') || (key_code >= 'a' && key_code <= 'z');
}

// Applies one key event to the line in place: backspace drops the last character, letters and
// space join it upper-cased, every other event (releases included) leaves it alone.
void edit_line(std::string& typed_text, int key_code) {
    if (key_code == backspace_key && !typed_text.empty())
        typed_text.pop_back();
    else if (joins_the_line(key_code))
        typed_text += screen::upper_case(screen::char_from_code(static_cast<std::uint8_t>(key_code)));
}

// Draws the time left at row 2, column 32 as minutes and seconds (0 to 59) of the whole seconds
// left, then a line break. Rounds to tenths first: the reading has that resolution, and the
// subtraction can miss an exact half second by a hair.
void draw_countdown(screen::Runtime& rt, long double time_left) {
    const long long tenths_left = std::llround(time_left * 10);
    const long long total_seconds = std::llround(static_cast<long double>(tenths_left) / 10);
    const long long minutes_left = total_seconds / 60;
    const long long seconds_left = total_seconds % 60;
    rt.locate_cursor(countdown_row, countdown_column);
    std::string countdown;
    const int next = screen::format_number_using(countdown_template, static_cast<double>(minutes_left), 1, countdown);
    screen::format_number_using(countdown_template, static_cast<double>(seconds_left), next, countdown);
    rt.print_line(countdown);
}

}  // namespace

std::string read_timed_command(screen::Runtime& rt, double deadline) {
    const int cursor_column = rt.get_cursor_column();
    const int cursor_row = rt.get_cursor_row();
    rt.copy_page(0, 1);
    drain_waiting_keys(rt);

    std::string typed_text;
    for (int key_code = 0; key_code != enter_key;) {
        rt.limit_rate(passes_per_second);
        rt.copy_page(1, 0);
        rt.locate_cursor(cursor_row, cursor_column);
        rt.print_line(typed_text);
        key_code = rt.poll_key_event();
        edit_line(typed_text, key_code);
        const long double time_left = deadline - rt.read_timer(timer_resolution);
        draw_countdown(rt, time_left);
        if (time_left <= 0) game_over_ending(rt);
        rt.display_now();
    }
    rt.enable_auto_display();
    return typed_text;
}

}  // namespace dk::countdown
