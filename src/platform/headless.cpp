/*
 * Keeps what a window would show and plays the game on its own thread, passing one turn between
 * that thread and the test side through game_turn_, turn_mutex_ and turn_cv_. Each wait of the
 * game's clock reaches sleep_or_block, which either moves the virtual time to the sleep's end or
 * parks the game, handing the turn back. Test calls queue keys or shift the clock, then settle
 * gives the game the turn and blocks until it parks or ends.
 */
#include "platform/headless.hpp"

#include "screen/keys.hpp"

#include <algorithm>
#include <utility>

namespace dk::platform {

void HeadlessHost::present(const screen::Frame& f) {
    frame = f;
    ++frames_presented;
    if (on_present) on_present(f);
}
void HeadlessHost::set_title(std::string_view t) { title = std::string(t); }
void HeadlessHost::set_icon() { icon_set = true; }
void HeadlessHost::set_text_rows(int) {}  // each frame carries its own rows
// Answers at once with message_box_answer, so the game never waits on a box.
bool HeadlessHost::message_box(screen::MessageBoxKind kind, std::string_view t, std::string_view text) {
    message_boxes.push_back({kind, std::string(t), std::string(text)});
    return message_box_answer;
}

void VirtualClock::wait(std::unique_lock<std::mutex>& lock, std::condition_variable&, std::optional<double> until,
                        const std::function<bool()>& wake) {
    // A wake condition that already holds ends the wait without giving up the turn.
    if (wake()) return;
    lock.unlock();  // the harness reads the runtime, which takes this lock
    harness_.sleep_or_block(until);
    lock.lock();
}

void GameHarness::sleep_or_block(std::optional<double> until) {
    // keys_pay_for_sleep goes first so it counts keys at every sleep; a sleep without an end never
    // passes, and std::max keeps the clock from going back.
    const bool passes = until && (keys_pay_for_sleep() || (advance_end_ && *until <= *advance_end_));
    if (passes)
        clock_.now_ = std::max(clock_.now_, *until);
    else
        park_game();
}

// Rule 4; counts the waiting key events at every sleep.
bool GameHarness::keys_pay_for_sleep() {
    const std::size_t waiting = runtime_.key_events_waiting();
    const std::optional<std::size_t> before = std::exchange(key_events_at_last_sleep_, waiting);
    // Example: three keys wait at the first sleep, which passes; later sleeps pass as the game
    // takes them, 2, 1, 0; then one more passes if auto display is on.
    if (waiting > 0) return !before || waiting < *before;
    return waiting < before.value_or(key_events_at_turn_start_) && runtime_.auto_display();
}

GameHarness::GameHarness(Game game, double start, std::function<void(const screen::Frame&)> on_present)
    : clock_(*this, start), runtime_(host_, clock_) {
    host_.on_present = std::move(on_present);
    thread_ = std::thread([this, game = std::move(game)] {
        const int code = screen::run_program(runtime_, game);
        // Under the lock, so the side woken sees ended_ and the exit code together.
        std::lock_guard lock(turn_mutex_);
        exit_code_ = code;
        ended_ = true;
        game_turn_ = false;
        turn_cv_.notify_all();
    });
    std::unique_lock lock(turn_mutex_);
    turn_cv_.wait(lock, [&] { return !game_turn_; });
}

GameHarness::~GameHarness() {
    if (!ended_) close_window();
    thread_.join();
}

void GameHarness::park_game() {
    std::unique_lock lock(turn_mutex_);
    game_turn_ = false;
    turn_cv_.notify_all();
    turn_cv_.wait(lock, [&] { return game_turn_; });
}

void GameHarness::run_game() {
    // An ended game never parks again, so waiting for the turn would never return.
    if (ended_) return;
    // The keys waiting now are the baseline for this turn's first sleep.
    key_events_at_turn_start_ = runtime_.key_events_waiting();
    key_events_at_last_sleep_.reset();
    {
        std::unique_lock lock(turn_mutex_);
        game_turn_ = true;
        turn_cv_.notify_all();
        turn_cv_.wait(lock, [&] { return !game_turn_; });
    }
}

void GameHarness::settle() { run_game(); }

void GameHarness::key_down(int code, std::string_view typed) { runtime_.key_pressed(code, typed); }
void GameHarness::key_up(int code) { runtime_.key_released(code); }

void GameHarness::press(std::string_view keys) {
    for (char ch : keys) {
        const int code = static_cast<unsigned char>(ch);
        key_down(code, std::string_view(&ch, 1));
        key_up(code);
    }
    settle();
}

void GameHarness::type_line(std::string_view text) {
    for (char ch : text) {
        const int code = static_cast<unsigned char>(ch);
        key_down(code, std::string_view(&ch, 1));
        key_up(code);
    }
    press("\r");
}

void GameHarness::press_extended(int scan_code, bool enters_text_queue) {
    const int code = screen::extended_code(scan_code);
    key_down(code, enters_text_queue ? screen::extended_entry(scan_code) : std::string{});
    key_up(code);
    settle();
}

// Example: at 100, advance(2) lets sleeps ending by 102 pass; if the game parks at 100.5 for a
// key, the clock is still set to 102.
void GameHarness::advance(double seconds) {
    const double end = clock_.now_ + seconds;
    advance_end_ = end;
    settle();
    advance_end_.reset();
    clock_.now_ = std::max(clock_.now_, end);
}

void GameHarness::jump(double seconds) {
    clock_.now_ += seconds;
    settle();
}

void GameHarness::close_window() {
    runtime_.request_stop();
    settle();
}

void GameHarness::pause_key() {
    runtime_.request_pause();
    settle();
}

std::string GameHarness::row(int r) const {
    std::string out;
    const auto& f = host_.frame;
    if (r < 1 || r > f.rows) return out;
    for (int c = 1; c <= screen::screen_columns; ++c) out += static_cast<char>(f.at(r, c).ch);
    return out;
}

std::string GameHarness::text(int r) const {
    std::string out = row(r);
    // An all-space row gives npos, and npos + 1 wraps to 0, erasing it all.
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

char GameHarness::cell(int r, int c) const { return static_cast<char>(host_.frame.at(r, c).ch); }

std::string GameHarness::page_row(int r) const {
    std::string out;
    for (int c = 1; c <= screen::screen_columns; ++c) out += static_cast<char>(runtime_.screen().cell(r, c).ch);
    return out;
}

}  // namespace dk::platform
