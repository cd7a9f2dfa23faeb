// A small game on the window platform for the end-to-end tests and the measurements: it shows a
// known screen and echoes keys. "wait" (default) sleeps until each key, and the line ERROR raises
// a runtime error; "ruled" is "wait" with rows of underscores; "edit" runs a 30-passes-a-second
// loop like a command prompt.
#include <cctype>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.hpp"
#include "platform/window.hpp"
#include "screen/clock.hpp"
#include "screen/runtime.hpp"

namespace {

using dk::screen::Runtime;

struct Echo {
    std::string typed, line, events;
    bool ruled = false;  // rows 7 to 29 full of underscores: one-pixel rows to see when scaled

    // Text entries: printable bytes are kept, Backspace deletes, Enter ends the line, and other
    // entries show as [hex] ([3B] for "\0" 0x3B).
    void take_text(std::string_view t) {
        if (t == "\b") {
            if (!typed.empty()) typed.pop_back();
        } else if (t == "\r") {
            line = typed;
            typed.clear();
        } else if (t.size() == 1 && static_cast<unsigned char>(t[0]) >= 0x20) {
            typed += t;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "[%02X]", static_cast<unsigned char>(t.back()));
            typed += hex;
        }
    }
    void take_event(int e) {
        events += (e > 0 ? "+" : "") + std::to_string(e) + " ";
        if (events.size() > 60) events.erase(0, events.find(' ', events.size() - 60) + 1);
    }
    void draw(Runtime& rt, const std::string& status) const {
        rt.clear_screen();
        rt.print_line("ECHO READY");
        rt.print_line("\x93Quoted\x94 \x97 dash \xA6 bar");
        rt.print_line("TYPED: " + typed);
        rt.print_line("LINE: " + line);
        rt.print_line("EVENTS: " + events);
        rt.print_line(status);
        for (int row = 7; ruled && row <= 29; ++row) {
            rt.locate_cursor(row, 1);
            rt.print_text(std::string(80, '_'), false);
        }
        rt.locate_cursor(30, 1);
        rt.print_text("BOTTOM ROW", false);
    }
};

void start(Runtime& rt) {
    rt.print_line("ECHO START");
    rt.wait_for_key();  // a key that types: Alt+Enter alone leaves the start screen up
    rt.flush_typed_keys();
    while (rt.poll_key_event() != 0) {
    }
    rt.set_window_title("Echo Test");
    rt.set_screen_mode(12);
    rt.set_color(15, 0);
    rt.clear_screen();
    rt.set_window_icon();
}

void wait_mode(Runtime& rt, bool ruled) {
    Echo echo;
    echo.ruled = ruled;
    for (;;) {
        echo.draw(rt, "MODE: WAIT");
        if (echo.line == "QUIT") rt.end_program();
        if (echo.line == "ERROR") {
            echo.line.clear();
            rt.set_screen_mode(0);  // an illegal function call: the error box shows at the next wait
        }
        rt.sleep_until_key();
        for (std::string t = rt.poll_key_text(); !t.empty(); t = rt.poll_key_text()) echo.take_text(t);
        for (int e = rt.poll_key_event(); e != 0; e = rt.poll_key_event()) echo.take_event(e);
    }
}

void edit_mode(Runtime& rt) {
    Echo echo;
    for (;;) {
        rt.limit_rate(30);
        for (int e = rt.poll_key_event(); e != 0; e = rt.poll_key_event()) {
            echo.take_event(e);
            if (e == 8) echo.take_text("\b");
            else if (e == 13) echo.take_text("\r");
            else if (e == 32 || (e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z')) echo.typed += static_cast<char>(e == 32 ? ' ' : std::toupper(e));
        }
        rt.flush_typed_keys();
        echo.draw(rt, "MODE: EDIT " + std::to_string(static_cast<long>(rt.read_timer(1))));
        if (echo.line == "QUIT") rt.end_program();
        rt.display_now();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "wait";
    const bool edit = mode == "edit", ruled = mode == "ruled";
    dk::platform::prepare_process();
    try {
        dk::platform::WindowHost window;
        dk::screen::SteadyClock clock;
        Runtime runtime(window, clock);
        return window.run(runtime, [&] {
            return dk::screen::run_program(runtime, [edit, ruled](Runtime& rt) {
                start(rt);
                edit ? edit_mode(rt) : wait_mode(rt, ruled);
            });
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "echo_game: %s\n", e.what());
        return 1;
    }
}
