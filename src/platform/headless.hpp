#pragma once
// The platform without a window, and the harness that plays a game routine on it with a virtual
// clock and a scripted keyboard. Its rules:
//  1. The game runs until it blocks. The constructor, settle, and each call that gives it keys,
//     time or a request (except key_down and key_up, which only queue) hand it the turn, and return
//     once it waits for a key it has not got, sleeps where neither rule 3 nor rule 4 lets the
//     sleep pass, or ends.
//  2. Time passes only in the game's turn: a sleep that passes moves the clock to its end at once.
//     `jump` moves the clock before the turn, as if the machine had stood still.
//  3. `advance(s)` lets every sleep pass that ends within s seconds; the clock then stands at
//     least s seconds on.
//  4. Key events pay for the frames that show them. While key events wait, a sleep passes if it
//     is the game's first in this turn or fewer wait than at its previous one: a paced loop takes
//     one a frame, so the clock moves one frame period for each. Once the game has taken the
//     last, one sleep more passes while automatic display is on: a paced loop that the keys
//     started (the command reader after Enter) shows its first frame.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "screen/runtime.hpp"

namespace dk::platform {

struct MessageBoxRecord {
    screen::MessageBoxKind kind;
    std::string title;
    std::string text;
};

// Keeps what a window would show: the last frame, the title, the icon and the message boxes.
class HeadlessHost final : public screen::Host {
public:
    void present(const screen::Frame& frame) override;
    void set_title(std::string_view title) override;
    void set_icon() override;
    void set_text_rows(int rows) override;
    bool message_box(screen::MessageBoxKind kind, std::string_view title, std::string_view text) override;

    // Guarded by the harness's turns: read only while the game waits.
    screen::Frame frame;
    std::string title = "Untitled";
    bool icon_set = false;
    int frames_presented = 0;
    std::vector<MessageBoxRecord> message_boxes;
    bool message_box_answer = true;
    // Called with every frame as it is presented, on the program thread.
    std::function<void(const screen::Frame&)> on_present;
};

class GameHarness;

// The harness's clock: it reads the virtual time and hands every wait to the harness.
class VirtualClock final : public screen::Clock {
public:
    VirtualClock(GameHarness& harness, double start) : harness_(harness), now_(start) {}
    double now() override { return now_; }
    void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::optional<double> until,
              const std::function<bool()>& wake) override;

private:
    friend class GameHarness;
    GameHarness& harness_;
    double now_;
};

class GameHarness {
public:
    using Game = std::function<void(screen::Runtime&)>;

    // Starts `game` and returns once it first waits. `start` is the clock's first reading;
    // `on_present` sees every frame, the first ones included.
    explicit GameHarness(Game game, double start = 10 * 3600.0,
                         std::function<void(const screen::Frame&)> on_present = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Each byte is typed as one key: a press (with its text entry) and a release.
    void press(std::string_view keys);
    // Types the text, then Enter.
    void type_line(std::string_view text);
    // A key that types nothing of its own (a modifier, arrow, function key): press and release.
    void press_extended(int scan_code, bool enters_text_queue = true);
    // Low-level key input without a turn; call settle() after.
    void key_down(int code, std::string_view typed);
    void key_up(int code);
    // Lets `seconds` of virtual time pass while the game runs (rule 3).
    void advance(double seconds);
    // Moves the clock on by `seconds` at once, as if the machine had stood still, then lets the game run.
    void jump(double seconds);
    void close_window();
    void pause_key();
    // Hands the game the turn (rule 1).
    void settle();

    // The last frame that reached the window: row `r` as 80 bytes, or trimmed of trailing spaces.
    std::string row(int r) const;
    std::string text(int r) const;
    char cell(int r, int c) const;
    // The live page 0, which may differ from the frame while automatic display is off.
    std::string page_row(int r) const;

    bool ended() const { return ended_; }
    std::optional<int> exit_code() const { return exit_code_; }
    double now() const { return clock_.now_; }
    HeadlessHost& host() { return host_; }
    screen::Runtime& runtime() { return runtime_; }

private:
    friend class VirtualClock;
    // Game side: a sleep until `until` passes by rules 3 and 4, or the game blocks.
    void sleep_or_block(std::optional<double> until);
    bool keys_pay_for_sleep();
    void park_game();  // game side: give the turn back and wait for it
    void run_game();   // test side

    HeadlessHost host_;
    VirtualClock clock_;
    screen::Runtime runtime_;
    std::mutex turn_mutex_;
    std::condition_variable turn_cv_;
    bool game_turn_ = true;
    std::optional<double> advance_end_;  // while `advance` runs
    std::size_t key_events_at_turn_start_ = 0;
    std::optional<std::size_t> key_events_at_last_sleep_;  // in this turn
    bool ended_ = false;
    std::optional<int> exit_code_;
    std::thread thread_;
};

}  // namespace dk::platform
