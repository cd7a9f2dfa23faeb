#pragma once
// The game window on X11: FreeGLUT makes the window and its GL context, a second X connection
// reads every key. The event loop runs on the thread that calls run(); the program runs on a
// thread of its own. Frames, title, icon and size requests arrive from the program thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/message_box.hpp"
#include "screen/runtime.hpp"

struct _XDisplay;
union _XEvent;

namespace dk::platform {

class WindowHost final : public screen::Host {
public:
    // Opens the display and shows the 640x400 window titled "Untitled"; throws
    // std::runtime_error with a message for the user when that cannot be done.
    WindowHost();
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // Runs `program` on the program thread and the event loop here until the program ends
    // (its exit code) or the user ends it (0).
    int run(screen::Runtime& runtime, const std::function<int()>& program);

    void present(const screen::Frame& frame) override;
    void set_title(std::string_view title) override;
    void set_icon() override;
    void set_text_rows(int rows) override;
    bool message_box(screen::MessageBoxKind kind, std::string_view title, std::string_view text) override;

private:
    struct Request {
        enum class Kind { title, icon, rows } kind;
        std::string title;
        int rows = 0;
    };
    friend struct GlutCallbacks;

    void post(Request request);
    void wake();
    void event_loop();
    // Sleeps until an X event, a wake-up, or `timeout_ms` (-1: no limit).
    void wait_for_events(int timeout_ms);
    void apply_requests();
    // Keys, focus and pointer changes on our connection, and changes of the screen's size.
    void read_events();
    void key_down(_XEvent& event);
    void key_up(_XEvent& event);
    void release_all_keys();
    void release_keys_let_go_elsewhere();
    // Draws the newest frame if it changed or the window needs it; returns ms until it may draw
    // again when it had to hold back, else -1.
    int draw_if_due();
    void draw(const screen::Frame& frame);
    bool prepare_scaled_target(int width, int height);
    // Full screen: each Alt+Enter flips what is wanted, and once per pass of the event loop the
    // window is brought to it, so no press of a burst is lost and the window ends in the mode the
    // presses give (a window manager's own full-screen key is not seen).
    void toggle_full_screen() { full_screen_ = !full_screen_; }
    void apply_full_screen();
    bool window_manager_does_full_screen();
    void send_full_screen_state(bool on);
    void cover_the_screen();
    void set_icon_now();

    screen::Runtime* runtime_ = nullptr;
    _XDisplay* key_display_ = nullptr;  // our own connection for keys
    _XDisplay* gl_display_ = nullptr;   // FreeGLUT's connection
    unsigned long window_ = 0;
    int glut_window_ = 0;
    int wake_fd_ = -1;
    bool has_framebuffer_object_ = false;

    // Shared with the program thread.
    std::mutex mutex_;
    screen::Frame newest_;
    std::vector<Request> requests_;
    std::atomic<std::uint64_t> frame_serial_{0};
    std::atomic<bool> program_done_{false};
    MessageBoxes message_boxes_;  // shown on the program thread, stopped from this one
    int exit_code_ = 0;

    // Window thread only.
    std::uint64_t shown_serial_ = 0;
    screen::Frame shown_;
    bool needs_redraw_ = true;
    bool closed_ = false;
    bool stopping_ = false;
    bool full_screen_ = false;        // what the presses ask for
    bool shown_full_screen_ = false;  // what the window was last made
    bool full_screen_by_wm_ = false;  // a window manager keeps it full screen, else its size is ours
    int saved_x_ = 0, saved_y_ = 0;   // where it stood before it was sized to the screen
    int text_rows_ = screen::startup_rows;
    int window_width_ = 640, window_height_ = 400;
    double last_draw_ = -1;
    std::vector<std::uint8_t> rgb_;
    unsigned texture_ = 0;         // the picture at its own size
    unsigned scaled_texture_ = 0;  // the picture at a whole factor, drawn through framebuffer_
    unsigned framebuffer_ = 0;
    int scaled_width_ = 0, scaled_height_ = 0;                  // its texture's size
    int scaled_picture_width_ = 0, scaled_picture_height_ = 0;  // the picture it holds
    bool can_generate_mipmaps_ = false;
    std::map<unsigned, int> keys_down_;  // X keycode -> code reported at its press (0: none)
};

}  // namespace dk::platform
