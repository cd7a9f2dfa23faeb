/*
 * Sets up one game: the window title, screen mode and colours, the starting room and items, the
 * time limit, and a copy of each room's exits. It then shows the prologue and enters the endless
 * main loop.
 */
#include "adventure/game_main.hpp"

#include <string>

#include "adventure/main_loop.hpp"
#include "adventure/screens.hpp"
#include "world/rooms.hpp"

namespace dk::adventure {

namespace {

constexpr std::string_view game_name = "Dunmarrow Keep";
constexpr std::string_view game_version = "v1.0";
constexpr int screen_mode = 12;
constexpr int text_color = 15;
constexpr int background_color = 0;
constexpr float time_limit_minutes = 120;
constexpr float time_limit_seconds = 0;
constexpr double timer_resolution = 0.1;

}  // namespace

void game_main(screen::Runtime& rt) {
    GameState state;
    run_game(rt, state);
}

void run_game(screen::Runtime& rt, GameState& state) {
    rt.set_window_title(std::string(game_name) + " - " + std::string(game_version));
    state.current_room = 1;
    rt.set_screen_mode(screen_mode);
    rt.set_color(text_color, background_color);
    rt.clear_screen();
    rt.set_window_icon();

    state.has_lantern = true;
    state.has_cross = true;
    state.has_book = false;

    state.time_limit_minutes = time_limit_minutes;
    state.time_limit_seconds = time_limit_seconds;
    // 120 minutes and 0 seconds give a total of 7200 seconds.
    state.time_limit_total = state.time_limit_minutes * 60.0f + state.time_limit_seconds;

    // Room numbers start at 1, so room r fills index r - 1 of room_exits.
    for (int room = 1; room <= world::room_count; ++room) {
        state.room_exits[static_cast<std::size_t>(room - 1)] = world::room(room).exits;
    }

    show_prologue(rt);
    // The countdown starts when the player leaves the prologue.
    state.deadline = rt.read_timer(timer_resolution) + static_cast<double>(state.time_limit_total);
    // main_loop never returns, so run_game and game_main never return either.
    main_loop(rt, state);
}

}  // namespace dk::adventure
