/*
 * Turns a byte string into player actions on a headless game harness that runs run_game on a
 * GameState owned here, so the driver can read that state between steps. Each byte is one
 * operation, and some operations also use the byte after it as their argument. After every
 * operation broken_rule checks the game's invariants, and the first one that fails is returned at
 * once.
 */
#include "play_driver.hpp"

#include <array>

#include "adventure/game_main.hpp"
#include "world/rooms.hpp"
#include "platform/headless.hpp"
#include "screen/keys.hpp"

namespace dk::fuzz {

namespace {

// The sixteen keys that '~' picks from, indexed by its argument modulo the table size; for
// example, argument 17 gives index 1, right_shift.
constexpr std::array extended_scan_codes = {
    screen::scan::left_shift, screen::scan::right_shift, screen::scan::ctrl, screen::scan::alt,
    screen::scan::caps_lock,  screen::scan::up,          screen::scan::down, screen::scan::left,
    screen::scan::right,      screen::scan::f1,          screen::scan::f10,  screen::scan::home,
    screen::scan::end,        screen::scan::insert,      screen::scan::del,  screen::scan::page_up,
};

// These five keys are the ones passed to press_extended with false as its second argument.
bool is_modifier(int scan) {
    using namespace screen::scan;
    return scan == left_shift || scan == right_shift || scan == ctrl || scan == alt || scan == caps_lock;
}

// What must hold whenever the game waits: a room of the map, a command of letters and spaces,
// a screen of at most 30 rows, and an end only with exit code 0.
std::string broken_rule(platform::GameHarness& h, const adventure::GameState& state) {
    // Once the game has ended, only its exit code is checked; an end with no code is reported as
    // -1.
    if (h.ended()) return h.exit_code() == 0 ? "" : "exit code " + std::to_string(h.exit_code().value_or(-1));
    if (state.current_room < 1 || state.current_room > world::room_count)
        return "room " + std::to_string(state.current_room);
    for (char ch : state.command_line)
        if (!(ch == ' ' || (ch >= 'A' && ch <= 'Z'))) return "command line byte " + std::to_string(ch);
    if (h.host().frame.rows > screen::mode12_rows) return "frame rows " + std::to_string(h.host().frame.rows);
    return "";
}

}  // namespace

std::string play(std::span<const std::uint8_t> input,
                 const std::function<void(const platform::GameHarness&)>& at_end) {
    adventure::GameState state;
    // state is declared before the harness, so it is destroyed after it and outlives the game the
    // harness runs on it.
    platform::GameHarness h([&state](screen::Runtime& rt) { adventure::run_game(rt, state); });
    for (std::size_t i = 0; i < input.size() && !h.ended(); ++i) {
        const std::uint8_t op = input[i];
        // A missing argument at the end of the input reads as 0; each operation that uses its
        // argument steps past it with ++i.
        const std::uint8_t arg = i + 1 < input.size() ? input[i + 1] : 0;
        switch (op) {
            case '\n': h.press("\r"); break;
            case '<': h.press("\b"); break;
            case '!': h.pause_key(); break;
            case '#': h.close_window(); break;
            case '~': {
                const int scan = extended_scan_codes[arg % extended_scan_codes.size()];
                h.press_extended(scan, !is_modifier(scan));
                ++i;
                break;
            }
            // For example, argument 25 advances the clock by 2.5 seconds, and '*' with argument 3
            // jumps it by 180 seconds.
            case '+': h.advance(arg / 10.0); ++i; break;
            case '*': h.jump(arg * 60.0); ++i; break;
            case '^': h.key_down(arg, std::string(1, static_cast<char>(arg))); h.settle(); ++i; break;
            case '_': h.key_up(arg); h.settle(); ++i; break;
            default: h.press(std::string(1, static_cast<char>(op))); break;
        }
        // Returning here skips at_end, so at_end only sees games in which every rule held after
        // every step.
        if (std::string broken = broken_rule(h, state); !broken.empty()) return broken;
    }
    if (at_end) at_end(h);
    return "";
}

}  // namespace dk::fuzz
