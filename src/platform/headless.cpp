#include "platform/headless.hpp"

#include "screen/keys.hpp"

#include <algorithm>

namespace dk::platform {

void HeadlessHost::present(const screen::Frame& f) {
    frame = f;
    ++frames_presented;
    if (on_present) on_present(f);
}
void HeadlessHost::set_title(std::string_view t) { title = std::string(t); }
void HeadlessHost::set_icon() { icon_set = true; }
void HeadlessHost::set_text_rows(int rows) { text_rows = rows; }
bool HeadlessHost::message_box(screen::MessageBoxKind kind, std::string_view t, std::string_view text) {
    message_boxes.push_back({kind, std::string(t), std::string(text)});
    return message_box_answer;
}

// A timed sleep passes at once (the clock jumps to its end) while the program is working off
// queued key events, while it lies within the time the test granted, or, at most three times,
// until a paced loop has presented a frame of its own since it got the turn. Otherwise the test
// gets the turn. So a frame-paced loop shows its next frame before the test looks.
void VirtualClock::wait(std::unique_lock<std::mutex>& lock, std::condition_variable&, std::optional<double> until,
                        std::size_t key_events_waiting, const std::function<bool()>& wake) {
    if (wake()) return;
    const bool animating = !harness_.runtime_.auto_display() &&
                           harness_.host_.frames_presented != harness_.frames_at_resume_;
    constexpr int free_sleeps_without_frame = 3;  // a loop that never presents still yields
    const bool working_off_keys = key_events_waiting > 0 && key_events_waiting < harness_.key_events_at_last_sleep_;
    harness_.key_events_at_last_sleep_ = key_events_waiting;
    const bool may_sleep_on = until && (working_off_keys || *until <= budget_end_ ||
                              (!animating && harness_.free_sleeps_++ < free_sleeps_without_frame));
    if (may_sleep_on) {
        now_ = std::max(now_, *until);
        return;
    }
    lock.unlock();
    harness_.park_game();
    lock.lock();
}

GameHarness::GameHarness(Game game, double start, std::function<void(const screen::Frame&)> on_present)
    : clock_(*this, start), runtime_(host_, clock_) {
    host_.on_present = std::move(on_present);
    thread_ = std::thread([this, game = std::move(game)] {
        const int code = screen::run_program(runtime_, game);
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
    if (ended_) return;
    frames_at_resume_ = host_.frames_presented;
    free_sleeps_ = 0;
    key_events_at_last_sleep_ = SIZE_MAX;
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

void GameHarness::advance(double seconds) {
    clock_.budget_end_ = clock_.now_ + seconds;
    settle();
    clock_.now_ = std::max(clock_.now_, clock_.budget_end_);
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
