#pragma once
// The text-screen runtime as the game calls it. Every method but the input ones runs on the
// program thread. The platform feeds keys and stop/pause requests through the input methods
// from its own thread; they only touch the queues and flags under the input lock.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "screen/clock.hpp"
#include "screen/host.hpp"
#include "screen/key_queue.hpp"
#include "screen/text_screen.hpp"

namespace dk::screen {

inline constexpr std::string_view program_file_name = "dunmarrow-keep";

// Thrown on the program thread to end the program; only run_program catches it.
class ProgramExit {
public:
    explicit ProgramExit(int code) : code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

enum class RuntimeError {
    illegal_function_call = 5,
    subscript_out_of_range = 9,
    division_by_zero = 11,
    out_of_stack_space = 256,
};

// The line of the game code that called a runtime operation, for the error report. Left out, it
// is filled in with the caller's line.
struct CallSite {
    unsigned line = __builtin_LINE();
};

// Every operation the game calls starts with the per-statement check, so a pending error is
// reported, and a stop or pause honoured, before the operation does anything.
class Runtime {
public:
    // The text-key queue holds 15 entries and drops new keys while full.
    using TextKeyQueue = KeyQueue<std::string, 15, WhenFull::drop_newest>;
    // The key-event queue holds 8191 events and drops the oldest while full.
    using KeyEventQueue = KeyQueue<int, 8191, WhenFull::drop_oldest>;

    Runtime(Host& host, Clock& clock) : host_(host), clock_(clock) {}
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- Screen ---
    // Mode 12: 640x480, 16 colours, 80x30 text; other modes are an illegal function call.
    void set_screen_mode(int mode, CallSite at = {});
    void set_color(int foreground, int background, CallSite at = {});
    void clear_screen();
    void set_window_title(std::string_view title);
    void set_window_icon();

    // --- Text ---
    void fit_text_on_line(std::string_view text);
    void print_text(std::string_view text, bool line_break);
    // Prints one whole line: fit_text_on_line, the text, then a line break.
    void print_line(std::string_view text);
    // Prints each text as one whole line, top to bottom: the way every screen of the game is built.
    void print_lines(std::span<const std::string_view> lines);

    // --- Cursor and pages ---
    void locate_cursor(int row, int column, CallSite at = {});
    int get_cursor_row() {
        check_line_events();
        return screen_.cursor_row();
    }
    int get_cursor_column() {
        check_line_events();
        return screen_.cursor_column();
    }
    void copy_page(int from, int to, CallSite at = {});
    // Turns automatic display off and presents page 0 now.
    void display_now();
    // Turns automatic display on again: page 0 shows whenever the program waits.
    void enable_auto_display() {
        check_line_events();
        auto_display_ = true;
    }
    // The live pages, for the harness; not an operation of the game's.
    const TextScreen& screen() const { return screen_; }

    // --- Keys ---
    // Next typed key: "", one byte, or a zero byte and a scan code.
    std::string poll_key_text();
    // Next key event: +code for a press, -code for a release, 0 when none.
    int poll_key_event();
    // Waits for a key press made after the call, modifiers included; takes nothing.
    void sleep_until_key();
    // Empties the text-key queue (at least one poll); leaves the key-event queue alone.
    void flush_typed_keys();
    // Takes one text-key entry, waiting for a key press when none is queued.
    void wait_for_key();
    // How many entries wait in each queue; for tests, so no check.
    std::size_t key_events_waiting();
    std::size_t typed_keys_waiting();

    // --- Clock ---
    // Seconds since local midnight at the nearest multiple of `resolution` (ties to even).
    double read_timer(double resolution);
    // Keeps a pace of one call per 1000/rate ms; the first call returns at once.
    void limit_rate(int rate, CallSite at = {});

    // --- Program control ---
    // The check between statements: ends on a stop, pauses, reports a pending error. One atomic
    // load while nothing is flagged.
    void check_line_events() {
        if (flagged_.load(std::memory_order_acquire) != 0) [[unlikely]]
            handle_line_events();
    }
    // Sets the pending error that the next check reports.
    void raise_runtime_error(RuntimeError error, CallSite at = {});
    // Shows "Press any key to continue" on the last row and ends on the next typed key.
    [[noreturn]] void end_program();
    // The last word when memory ran out: a "Critical Error #4" box (the game's values).
    void report_out_of_memory();
    // The last word on a failure the game did not expect: a "Critical Error" box.
    void report_failure(std::string_view what);

    // --- Input, from the platform's thread ---
    // A key went down: `code` for the event queue, `typed` ("" for a modifier alone) for the text queue.
    void key_pressed(int code, std::string_view typed);
    void key_released(int code);
    void request_stop();
    void request_pause();

    bool auto_display() const { return auto_display_; }

private:
    // What makes the check look closer, one bit each in flagged_.
    static constexpr unsigned stop_flag = 1, pause_flag = 2, error_flag = 4;

    bool flag_set(unsigned flag) const { return (flagged_.load(std::memory_order_acquire) & flag) != 0; }
    bool events_flagged() const { return flag_set(stop_flag | pause_flag); }
    void handle_line_events();
    void set_pending_error(RuntimeError error, CallSite at);
    // Sleeps until `ready()` (read under the input lock) or `until`; true when ready.
    bool block_until(std::optional<double> until, const std::function<bool()>& ready);
    void publish();  // hands the page to the host as the newest frame
    void publish_if_auto();
    void report_error();

    Host& host_;
    Clock& clock_;
    TextScreen screen_;
    bool auto_display_ = true;
    std::uint64_t published_version_ = ~std::uint64_t{0};
    Frame frame_;
    std::optional<double> rate_due_;
    std::optional<RuntimeError> pending_error_;
    unsigned pending_error_line_ = 0;

    std::mutex input_mutex_;
    std::condition_variable input_cv_;
    TextKeyQueue text_keys_;
    KeyEventQueue key_events_;
    std::uint64_t presses_ = 0;  // every key down, modifiers included
    // Stop, pause and a pending error, one bit each; written under the input lock but for the
    // error bit, which only the program thread touches. The cheap check reads only this.
    std::atomic<unsigned> flagged_{0};
};

// Runs `game` on the calling thread until the program ends; returns the process exit code.
int run_program(Runtime& runtime, const std::function<void(Runtime&)>& game);

}  // namespace dk::screen
