/*
 * Implements the runtime operations the game calls. Each operation runs the per-statement check
 * first, then validates its arguments, recording an illegal function call instead of acting on bad
 * input, and then drives the text screen or the host. The platform thread changes the key queues
 * and flags under input_mutex_ and notifies input_cv_. The program thread sleeps in block_until,
 * which presents page 0 under automatic display and wakes on readiness, a deadline, a stop or a
 * pause.
 */
#include "screen/runtime.hpp"

#include <cmath>
#include <cstdio>
#include <exception>
#include <new>

namespace dk::screen {

namespace {

std::string_view error_message(RuntimeError error) {
    switch (error) {
        case RuntimeError::illegal_function_call: return "Illegal function call";
        case RuntimeError::subscript_out_of_range: return "Subscript out of range";
        case RuntimeError::division_by_zero: return "Division by zero";
        case RuntimeError::out_of_stack_space: return "Out of stack space";
    }
    return "Unknown error";
}

bool is_critical(RuntimeError error) {
    // Critical errors end the program after an Ok box; the others ask whether to continue.
    return error == RuntimeError::division_by_zero || error == RuntimeError::out_of_stack_space;
}

}  // namespace

// --- Screen ---

void Runtime::set_screen_mode(int mode, CallSite at) {
    check_line_events();
    // Returning the void call leaves the operation undone once the error is recorded; the next
    // check reports it.
    if (mode != 12) return set_pending_error(RuntimeError::illegal_function_call, at);
    screen_.set_rows(mode12_rows);
    host_.set_text_rows(mode12_rows);
}

void Runtime::set_color(int foreground, int background, CallSite at) {
    check_line_events();
    if (foreground < 0 || foreground > 15 || background < 0 || background > 15)
        return set_pending_error(RuntimeError::illegal_function_call, at);
    screen_.set_color(static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background));
}

void Runtime::clear_screen() {
    check_line_events();
    screen_.clear();
}

void Runtime::set_window_title(std::string_view title) {
    check_line_events();
    host_.set_title(title);
}

void Runtime::set_window_icon() {
    check_line_events();
    host_.set_icon();
}

// --- Text ---

void Runtime::fit_text_on_line(std::string_view text) {
    check_line_events();
    screen_.fit_text_on_line(text);
}

void Runtime::print_text(std::string_view text, bool line_break) {
    check_line_events();
    screen_.print_text(text, line_break);
}

void Runtime::print_line(std::string_view text) {
    check_line_events();
    screen_.fit_text_on_line(text);
    screen_.print_text(text, false);
    // The line break is printed as an empty text after the text itself.
    screen_.print_text({}, true);
}

void Runtime::print_lines(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) print_line(line);
}

// --- Cursor and pages ---

void Runtime::locate_cursor(int row, int column, CallSite at) {
    check_line_events();
    // Rows are checked against the screen's current row count and columns against screen_columns,
    // both 1-based.
    if (row < 1 || row > screen_.rows() || column < 1 || column > screen_columns)
        return set_pending_error(RuntimeError::illegal_function_call, at);
    screen_.locate(row, column);
}

void Runtime::copy_page(int from, int to, CallSite at) {
    check_line_events();
    if (from < 0 || from > 1 || to < 0 || to > 1) return set_pending_error(RuntimeError::illegal_function_call, at);
    screen_.copy_page(from, to);
}

void Runtime::display_now() {
    check_line_events();
    // Later waits stop presenting page 0 until enable_auto_display turns it back on.
    auto_display_ = false;
    publish();
}

void Runtime::publish_if_auto() {
    // Presents only when the page has changed since the last frame handed over, so repeated waits
    // do not resend an unchanged frame.
    if (auto_display_ && published_version_ != screen_.version()) publish();
}

void Runtime::publish() {
    screen_.snapshot(frame_);
    published_version_ = screen_.version();
    host_.present(frame_);
}

// --- Keys ---

std::string Runtime::poll_key_text() {
    check_line_events();
    std::lock_guard lock(input_mutex_);
    return text_keys_.empty() ? std::string{} : text_keys_.pop();
}

int Runtime::poll_key_event() {
    check_line_events();
    std::lock_guard lock(input_mutex_);
    return key_events_.empty() ? 0 : key_events_.pop();
}

void Runtime::sleep_until_key() {
    check_line_events();
    std::uint64_t presses_at_call;
    {
        std::lock_guard lock(input_mutex_);
        presses_at_call = presses_;
    }
    // block_until reads the predicate under the input lock. Comparing with the count taken at the
    // call means only a press made after the call wakes it, and modifiers count too.
    block_until(std::nullopt, [&] { return presses_ != presses_at_call; });
}

void Runtime::flush_typed_keys() {
    // Each poll also runs the check, so a stop or pause is honoured while flushing.
    while (!poll_key_text().empty()) {
    }
}

// The predicate only watches the queue; poll_key_text takes the entry on the next pass and runs
// the check again.
void Runtime::wait_for_key() {
    while (poll_key_text().empty()) block_until(std::nullopt, [&] { return !text_keys_.empty(); });
}

std::size_t Runtime::key_events_waiting() {
    std::lock_guard lock(input_mutex_);
    return key_events_.size();
}

std::size_t Runtime::typed_keys_waiting() {
    std::lock_guard lock(input_mutex_);
    return text_keys_.size();
}

// --- Clock ---

double Runtime::read_timer(double resolution) {
    check_line_events();
    const double now = clock_.now();
    // This also catches NaN and returns the raw reading. For example, 100.37 at resolution 0.05
    // gives nearbyint(2007.4) = 2007, which is 100.35.
    if (!(resolution > 0)) return now;
    return std::nearbyint(now / resolution) * resolution;
}

void Runtime::limit_rate(int rate, CallSite at) {
    check_line_events();
    if (rate <= 0) return set_pending_error(RuntimeError::illegal_function_call, at);
    constexpr double late_allowance = 0.032;
    const double period = 1.0 / rate;
    const double now = clock_.now();
    // Running more than a period plus the allowance late restarts the pace from now instead of
    // rushing to catch up. At rate 60 with a due time of 10.0, a call at 10.03 keeps the pace,
    // while a call at 10.06 resets to 10.06.
    if (!rate_due_ || now > *rate_due_ + period + late_allowance) {
        rate_due_ = now;
        return;
    }
    const double due = *rate_due_ + period;
    // A predicate that is never true makes block_until return only at the deadline, unless the
    // check throws first.
    if (now < due) block_until(due, [] { return false; });
    rate_due_ = due;
}

// --- Program control ---

bool Runtime::block_until(std::optional<double> until, const std::function<bool()>& ready) {
    // Presents before sleeping so the player sees page 0 while the program waits.
    publish_if_auto();
    for (;;) {
        // The check runs without the input lock because handle_line_events takes that lock itself
        // and may throw or show a box.
        check_line_events();
        std::unique_lock lock(input_mutex_);
        if (ready()) return true;
        if (until && clock_.now() >= *until) return false;
        // Stop and pause also wake the wait, so the check on the next pass acts on them.
        clock_.wait(lock, input_cv_, until, [&] { return ready() || events_flagged(); });
    }
}

void Runtime::handle_line_events() {
    {
        std::unique_lock lock(input_mutex_);
        // A stop overrides a pause, so stopping during a pause ends the program.
        const auto pausing = [&] { return flag_set(pause_flag) && !flag_set(stop_flag); };
        if (pausing()) {
            // The lock is dropped while the page is published, so the platform thread can still
            // queue keys and lift the pause.
            lock.unlock();
            publish_if_auto();
            lock.lock();
            while (pausing()) clock_.wait(lock, input_cv_, std::nullopt, [&] { return !pausing(); });
        }
        if (flag_set(stop_flag)) throw ProgramExit(0);
    }
    // Reported outside the input lock, since report_error shows a modal box and may throw.
    if (pending_error_) report_error();
}

void Runtime::raise_runtime_error(RuntimeError error, CallSite at) {
    check_line_events();
    set_pending_error(error, at);
}

// Keeps the first error should one operation fail twice.
void Runtime::set_pending_error(RuntimeError error, CallSite at) {
    if (pending_error_) return;
    pending_error_ = error;
    pending_error_line_ = at.line;
    // Only the program thread touches the error bit.
    flagged_.fetch_or(error_flag, std::memory_order_relaxed);
}

void Runtime::report_error() {
    const RuntimeError error = *pending_error_;
    pending_error_.reset();
    // Clearing the error before the box stops a later check from reporting it again.
    flagged_.fetch_and(~error_flag, std::memory_order_relaxed);
    if (is_critical(error)) {
        host_.message_box(MessageBoxKind::ok, "Critical Error", error_message(error));
        throw ProgramExit(0);
    }
    char text[256];
    std::snprintf(text, sizeof text, "Line: %u (in %s)\n%s%s", pending_error_line_, "main module",
                  std::string(error_message(error)).c_str(), "\nContinue?");
    const std::string title = "Unhandled Error #" + std::to_string(static_cast<int>(error)) + " - " +
                              std::string(program_file_name);
    if (!host_.message_box(MessageBoxKind::yes_no, title, text)) throw ProgramExit(0);
}

void Runtime::end_program() {
    check_line_events();
    const int last = screen_.rows();
    screen_.locate(last, 1);
    // The last row is blanked with spaces, and the cursor is reset before the prompt is written.
    screen_.print_text(std::string(screen_columns, ' '), false);
    screen_.locate(last, 1);
    screen_.print_text("Press any key to continue", false);
    // Only a key typed after the prompt ends the program, and automatic display makes block_until
    // present the prompt.
    flush_typed_keys();
    enable_auto_display();
    block_until(std::nullopt, [&] { return !text_keys_.empty(); });
    throw ProgramExit(0);
}

void Runtime::report_out_of_memory() { host_.message_box(MessageBoxKind::ok, "Critical Error #4", "Out of memory"); }

void Runtime::report_failure(std::string_view what) { host_.message_box(MessageBoxKind::ok, "Critical Error", what); }

// --- Input ---

void Runtime::key_pressed(int code, std::string_view typed) {
    {
        std::lock_guard lock(input_mutex_);
        if (flag_set(pause_flag)) {
            flagged_.fetch_and(~pause_flag, std::memory_order_release);  // the key that ends a pause is swallowed
        } else {
            ++presses_;
            // A code of 0 joins neither queue yet still counts as a press.
            if (code != 0) key_events_.push(code);
            if (!typed.empty()) text_keys_.push(std::string(typed));
        }
    }
    // Notifying after the lock is released lets a woken waiter take the lock at once.
    input_cv_.notify_all();
}

void Runtime::key_released(int code) {
    {
        std::lock_guard lock(input_mutex_);
        if (code != 0) key_events_.push(-code);
    }
    input_cv_.notify_all();
}

void Runtime::request_stop() {
    {
        std::lock_guard lock(input_mutex_);
        flagged_.fetch_or(stop_flag, std::memory_order_release);
    }
    input_cv_.notify_all();
}

void Runtime::request_pause() {
    {
        std::lock_guard lock(input_mutex_);
        flagged_.fetch_or(pause_flag, std::memory_order_release);
    }
    input_cv_.notify_all();
}

int run_program(Runtime& runtime, const std::function<void(Runtime&)>& game) {
    try {
        game(runtime);
        runtime.end_program();
    } catch (const ProgramExit& exit) {
        // Only ProgramExit carries an exit code; the other endings return 0.
        return exit.code();
    } catch (const std::bad_alloc&) {
        runtime.report_out_of_memory();
    } catch (const std::exception& failure) {
        // Nothing in the game throws; should anything, the player sees why instead of a crash.
        runtime.report_failure(failure.what());
    }
    return 0;
}

}  // namespace dk::screen
