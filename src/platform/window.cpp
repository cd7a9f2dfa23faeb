#include "platform/window.hpp"

// GLEW goes before any other GL header.
#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "platform/key_map.hpp"
#include "platform/message_box.hpp"
#include "platform/picture.hpp"

namespace dk::platform {

namespace {

constexpr int texture_width = 1024, texture_height = 512;  // powers of two hold 640x480
constexpr double min_frame_interval = 1.0 / 60;

WindowHost* active_window = nullptr;  // the one window, for FreeGLUT's plain callbacks

int power_of_two_at_least(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// A black RGB texture; sampling past the picture's edge finds black, like the bars.
unsigned make_black_texture(int width, int height) {
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<std::uint8_t> black(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, black.data());
    return texture;
}

void set_filters(GLint minify, GLint magnify) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
}

// Draws the bound texture's top-left `u` x `v` part onto `to` in a `width` x `height` target,
// top row first; `bottom_up` for a framebuffer object, whose texture is then read like ours.
void draw_textured(const Placement& to, int width, int height, float u, float v, bool bottom_up) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (bottom_up) glOrtho(0, width, 0, height, -1, 1);
    else glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0), glVertex2i(to.x, to.y);
    glTexCoord2f(u, 0), glVertex2i(to.x + to.width, to.y);
    glTexCoord2f(u, v), glVertex2i(to.x + to.width, to.y + to.height);
    glTexCoord2f(0, v), glVertex2i(to.x, to.y + to.height);
    glEnd();
}

double seconds_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void glut_error(const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    std::fprintf(stderr, "%s: cannot run the window: %s\n", std::string(screen::program_file_name).c_str(), text);
    std::fflush(stderr);
    std::_Exit(1);  // the program thread may still run: no static destructors under it
}

void glut_warning(const char*, va_list) {}

bool x_error_seen = false;  // window thread only

int note_x_error(_XDisplay*, XErrorEvent*) {
    x_error_seen = true;
    return 0;
}

// A property of 32-bit items of `type`; empty when it is absent or the window is gone.
std::vector<unsigned long> window_property(_XDisplay* display, unsigned long window, Atom property, Atom type) {
    x_error_seen = false;
    const XErrorHandler previous = XSetErrorHandler(note_x_error);
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual_type, &format,
                                          &count, &left, &data);
    XSync(display, False);
    XSetErrorHandler(previous);
    std::vector<unsigned long> items;
    if (status == Success && !x_error_seen && data && format == 32 && actual_type == type) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);  // Xlib hands 32-bit items as longs
        items.assign(values, values + count);
    }
    if (data) XFree(data);
    return items;
}

// A lost X connection: one line and code 1. No exit handlers run, as they would close the
// connections again and the program thread may still run.
int display_lost(_XDisplay*) {
    std::fprintf(stderr, "%s: lost the connection to the X display\n", std::string(screen::program_file_name).c_str());
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

struct GlutCallbacks {
    static void display() { active_window->needs_redraw_ = true; }
    static void reshape(int width, int height) {
        active_window->window_width_ = width;
        active_window->window_height_ = height;
        active_window->needs_redraw_ = true;
    }
    static void close() {
        if (active_window) active_window->closed_ = true;
    }
};

WindowHost::WindowHost() {
    XSetIOErrorHandler(display_lost);
    key_display_ = XOpenDisplay(nullptr);
    if (!key_display_) throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    wake_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_fd_ < 0) throw std::runtime_error("cannot make an event descriptor");

    glutInitErrorFunc(glut_error);
    glutInitWarningFunc(glut_warning);
    int argc = 1;
    std::string name(screen::program_file_name);
    char* argv[] = {name.data(), nullptr};
    glutInit(&argc, argv);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE);
    glutInitWindowSize(640, 400);
    glutInitWindowPosition(0, 0);
    glut_window_ = glutCreateWindow("Untitled");
    active_window = this;
    glutDisplayFunc(GlutCallbacks::display);
    glutReshapeFunc(GlutCallbacks::reshape);
    glutCloseFunc(GlutCallbacks::close);

    gl_display_ = glXGetCurrentDisplay();
    window_ = glXGetCurrentDrawable();
    if (!gl_display_ || !window_) throw std::runtime_error("no OpenGL context for the window");
    // GL 1.1 draws; a framebuffer object, when there is one, holds the whole-factor picture of
    // sharp scaling, and generated mipmaps keep every row when the picture shrinks.
    const bool glew = glewInit() == GLEW_OK;
    has_framebuffer_object_ = glew && glewIsSupported("GL_EXT_framebuffer_object");
    can_generate_mipmaps_ = glew && (GLEW_VERSION_1_4 || GLEW_SGIS_generate_mipmap);

    XSelectInput(key_display_, window_, KeyPressMask | KeyReleaseMask | FocusChangeMask | EnterWindowMask);
    XSelectInput(key_display_, DefaultRootWindow(key_display_), StructureNotifyMask);  // the screen's size
    XkbSetDetectableAutoRepeat(key_display_, True, nullptr);
    XFlush(key_display_);

    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    texture_ = make_black_texture(texture_width, texture_height);
}

WindowHost::~WindowHost() {
    active_window = nullptr;
    if (!closed_ && glut_window_) {
        glutCloseFunc(nullptr);
        glutDestroyWindow(glut_window_);
    }
    if (key_display_) XCloseDisplay(key_display_);
    if (wake_fd_ >= 0) close(wake_fd_);
}

// --- Program thread ---

void WindowHost::present(const screen::Frame& frame) {
    {
        std::lock_guard lock(mutex_);
        if (newest_ == frame) return;  // a paced loop presents the same screen again and again
        newest_ = frame;
    }
    frame_serial_.fetch_add(1, std::memory_order_release);
    wake();
}

void WindowHost::set_title(std::string_view title) { post({Request::Kind::title, std::string(title)}); }

void WindowHost::set_icon() { post({Request::Kind::icon, {}}); }

void WindowHost::set_text_rows(int rows) { post({Request::Kind::rows, {}, rows}); }

bool WindowHost::message_box(screen::MessageBoxKind kind, std::string_view title, std::string_view text) {
    return message_boxes_.show(kind, title, text);
}

void WindowHost::post(Request request) {
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(request));
    }
    wake();
}

void WindowHost::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(wake_fd_, &one, sizeof one);
}

// --- Window thread ---

int WindowHost::run(screen::Runtime& runtime, const std::function<int()>& program) {
    runtime_ = &runtime;
    std::thread program_thread([&] {
        const int code = program();
        {
            std::lock_guard lock(mutex_);
            exit_code_ = code;
        }
        program_done_.store(true, std::memory_order_release);
        wake();
    });
    event_loop();
    if (!program_done_.load(std::memory_order_acquire)) {
        runtime.request_stop();
        message_boxes_.stop();  // a box on show would hold the program thread until answered
    }
    program_thread.join();
    std::lock_guard lock(mutex_);
    return (closed_ || stopping_) ? 0 : exit_code_;
}

void WindowHost::event_loop() {
    while (!closed_ && !stopping_ && !program_done_.load(std::memory_order_acquire)) {
        read_events();
        if (stopping_) break;
        apply_requests();
        apply_full_screen();
        // Carries out the GLUT requests just made and handles exposure, size and close;
        // FreeGLUT's own key events are ignored.
        glutMainLoopEvent();
        if (closed_) break;
        wait_for_events(draw_if_due());
    }
}

void WindowHost::wait_for_events(int timeout_ms) {
    if (XPending(gl_display_) > 0 || XPending(key_display_) > 0) timeout_ms = 0;
    pollfd fds[3] = {{ConnectionNumber(gl_display_), POLLIN, 0},
                     {ConnectionNumber(key_display_), POLLIN, 0},
                     {wake_fd_, POLLIN, 0}};
    poll(fds, 3, timeout_ms);
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t n = read(wake_fd_, &count, sizeof count);
}

void WindowHost::apply_requests() {
    std::vector<Request> requests;
    {
        std::lock_guard lock(mutex_);
        requests.swap(requests_);
    }
    for (const Request& r : requests) {
        switch (r.kind) {
            case Request::Kind::title: glutSetWindowTitle(r.title.c_str()); break;
            case Request::Kind::icon: set_icon_now(); break;
            case Request::Kind::rows:
                text_rows_ = r.rows;
                if (!full_screen_) glutReshapeWindow(picture_width, picture_height(r.rows));
                break;
        }
    }
}

void WindowHost::set_icon_now() {
    const std::vector<unsigned long> icon = icon_property();
    const Atom net_wm_icon = XInternAtom(gl_display_, "_NET_WM_ICON", False);
    XChangeProperty(gl_display_, window_, net_wm_icon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    XFlush(gl_display_);
}

void WindowHost::apply_full_screen() {
    if (full_screen_ == shown_full_screen_) return;
    shown_full_screen_ = full_screen_;
    if (full_screen_) {
        full_screen_by_wm_ = window_manager_does_full_screen();
        if (full_screen_by_wm_) {
            send_full_screen_state(true);
        } else {
            saved_x_ = glutGet(GLUT_WINDOW_X);
            saved_y_ = glutGet(GLUT_WINDOW_Y);
            cover_the_screen();
        }
        return;
    }
    // Back to the size of the current screen mode: a window manager puts back the size from
    // before full screen, which may be the start size.
    if (full_screen_by_wm_) send_full_screen_state(false);
    else glutPositionWindow(saved_x_, saved_y_);
    glutReshapeWindow(picture_width, picture_height(text_rows_));
}

// A window manager that keeps windows full screen on request: it names a live check window and
// lists the full-screen state as supported. Asked at each switch, as one may start or stop.
bool WindowHost::window_manager_does_full_screen() {
    _XDisplay* d = key_display_;
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const std::vector<unsigned long> wm = window_property(d, DefaultRootWindow(d), check, XA_WINDOW);
    if (wm.empty() || window_property(d, wm[0], check, XA_WINDOW) != wm) return false;
    const std::vector<unsigned long> supported =
        window_property(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM);
    return std::ranges::find(supported, XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False)) != supported.end();
}

// Asks the window manager to add or remove the full-screen state; never to toggle it, so a quick
// series of requests ends in the state of the last one.
void WindowHost::send_full_screen_state(bool on) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(gl_display_, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? 1 : 0;  // add, remove
    event.xclient.data.l[1] = static_cast<long>(XInternAtom(gl_display_, "_NET_WM_STATE_FULLSCREEN", False));
    event.xclient.data.l[3] = 1;  // asked by an application
    XSendEvent(gl_display_, DefaultRootWindow(gl_display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(gl_display_);
}

// Without a window manager the window itself covers the screen, at the size the screen has now.
void WindowHost::cover_the_screen() {
    Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(key_display_, DefaultRootWindow(key_display_), &root, &x, &y, &width, &height, &border, &depth))
        return;
    glutPositionWindow(0, 0);
    glutReshapeWindow(static_cast<int>(width), static_cast<int>(height));
}

void WindowHost::read_events() {
    const Window root = DefaultRootWindow(key_display_);
    while (!stopping_ && XPending(key_display_) > 0) {
        XEvent event;
        XNextEvent(key_display_, &event);
        if (event.type == KeyPress) key_down(event);
        else if (event.type == KeyRelease) key_up(event);
        else if (event.type == FocusOut) release_all_keys();
        else if (event.type == FocusIn || event.type == EnterNotify) release_keys_let_go_elsewhere();
        else if (event.type == ConfigureNotify && event.xconfigure.window == root && shown_full_screen_ &&
                 !full_screen_by_wm_)
            cover_the_screen();  // the screen changed size under a full-screen window
    }
}

void WindowHost::key_down(XEvent& event) {
    char typed[8];
    KeySym keysym = NoSymbol;
    const int length = XLookupString(&event.xkey, typed, sizeof typed, &keysym, nullptr);
    const bool repeat = keys_down_.contains(event.xkey.keycode);
    const PressAction action =
        decide_press(keysym, std::string_view(typed, length == 1 ? 1 : 0), event.xkey.state, repeat);
    switch (action.runtime) {
        case RuntimeKey::stop:
            runtime_->request_stop();
            stopping_ = true;
            return;
        case RuntimeKey::pause: runtime_->request_pause(); break;
        case RuntimeKey::toggle_full_screen: toggle_full_screen(); break;
        case RuntimeKey::none:
            if (action.key.code != 0) runtime_->key_pressed(action.key.code, action.key.typed);
            break;
    }
    if (!repeat) keys_down_[event.xkey.keycode] = action.key.code;
}

void WindowHost::key_up(XEvent& event) {
    const auto it = keys_down_.find(event.xkey.keycode);
    if (it == keys_down_.end()) return;
    if (it->second != 0) runtime_->key_released(it->second);
    keys_down_.erase(it);
}

// Keys released while the window had no focus send no release to us: let them go now.
void WindowHost::release_all_keys() {
    for (const auto& [keycode, code] : keys_down_)
        if (code != 0) runtime_->key_released(code);
    keys_down_.clear();
}

// Without a window manager focus follows the pointer and may leave with no FocusOut: when the
// pointer or the focus comes back, keys no longer down are released.
void WindowHost::release_keys_let_go_elsewhere() {
    char keymap[32] = {};
    XQueryKeymap(key_display_, keymap);
    for (auto it = keys_down_.begin(); it != keys_down_.end();) {
        const bool held = (static_cast<unsigned char>(keymap[it->first / 8]) >> (it->first % 8)) & 1;
        if (held) {
            ++it;
            continue;
        }
        if (it->second != 0) runtime_->key_released(it->second);
        it = keys_down_.erase(it);
    }
}

int WindowHost::draw_if_due() {
    const std::uint64_t serial = frame_serial_.load(std::memory_order_acquire);
    if (!needs_redraw_ && serial == shown_serial_) return -1;
    const double now = seconds_now();
    if (last_draw_ >= 0 && now < last_draw_ + min_frame_interval)
        return static_cast<int>((last_draw_ + min_frame_interval - now) * 1000) + 1;
    bool changed = false;
    {
        std::lock_guard lock(mutex_);
        if (!(newest_ == shown_)) {
            shown_ = newest_;
            changed = true;
        }
    }
    shown_serial_ = serial;
    if (changed || needs_redraw_) {
        draw(shown_);
        last_draw_ = now;
        needs_redraw_ = false;
    }
    return -1;
}

// Sharp scaling: the picture goes up by its whole factor with nearest-neighbour (into the
// framebuffer object), then the rest of the way with linear filtering; at a whole factor it is
// pixel-exact.
void WindowHost::draw(const screen::Frame& frame) {
    render_frame(frame, rgb_);
    const int height = picture_height(frame.rows);
    const Placement p = fit_picture(window_width_, window_height_, picture_width, height);
    const SharpScaling scaling = sharp_scaling(p, picture_width, height);
    const bool two_steps = !scaling.exact && scaling.whole > 1 &&
                           prepare_scaled_target(scaling.whole * picture_width, scaling.whole * height);
    const bool shrinks = p.height < height;

    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (scaling.exact || two_steps) set_filters(GL_NEAREST, GL_NEAREST);
    else set_filters(shrinks && can_generate_mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR, GL_LINEAR);
    if (can_generate_mipmaps_) glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, shrinks ? GL_TRUE : GL_FALSE);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture_width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb_.data());
    float u = static_cast<float>(picture_width) / texture_width, v = static_cast<float>(height) / texture_height;
    if (two_steps) {
        const int width = scaling.whole * picture_width, tall = scaling.whole * height;
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer_);
        draw_textured({0, 0, width, tall}, width, tall, u, v, true);
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
        glBindTexture(GL_TEXTURE_2D, scaled_texture_);
        u = static_cast<float>(width) / scaled_width_;
        v = static_cast<float>(tall) / scaled_height_;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    draw_textured(p, window_width_, window_height_, u, v, false);
    glutSwapBuffers();
}

// Makes the framebuffer object and its linear-filtered texture, black, for a width x height
// picture (new for each size, so no texel of another size borders it); false when it cannot.
bool WindowHost::prepare_scaled_target(int width, int height) {
    if (!has_framebuffer_object_) return false;
    if (scaled_texture_ && width == scaled_picture_width_ && height == scaled_picture_height_) return true;
    const int texture_w = power_of_two_at_least(width), texture_h = power_of_two_at_least(height);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (texture_w > largest || texture_h > largest) return false;
    if (scaled_texture_) glDeleteTextures(1, &scaled_texture_);
    scaled_texture_ = make_black_texture(texture_w, texture_h);
    set_filters(GL_LINEAR, GL_LINEAR);
    scaled_width_ = texture_w;
    scaled_height_ = texture_h;
    scaled_picture_width_ = width;
    scaled_picture_height_ = height;
    if (!framebuffer_) glGenFramebuffersEXT(1, &framebuffer_);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, framebuffer_);
    glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, scaled_texture_, 0);
    has_framebuffer_object_ = glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
    return has_framebuffer_object_;
}

}  // namespace dk::platform
