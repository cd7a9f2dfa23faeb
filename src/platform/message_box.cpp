#include "platform/message_box.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern char** environ;

namespace dk::platform {

namespace {

// Both programs are made to exit with these for their answers: zenity also exits with 1 when it
// cannot open the display, so 1 must never be read as an answer.
constexpr int status_yes = 0, status_no = 20;

// A dialog that ignores SIGTERM gets this long before SIGKILL, in steps of `grace_step_ms`.
constexpr long grace_ms = 500, grace_step_ms = 10;

// Shared with the fatal-signal handler, so lock-free, and process-wide: the program shows its
// boxes through one MessageBoxes. The process group of the dialog on show (0 when none), whether
// the program is ending by a signal (no dialog may start then), and whether a dialog is being
// started at this moment.
std::atomic<pid_t> dialog_group{0};
std::atomic<bool> ending_by_signal{false}, dialog_starting{false};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

void sleep_one_step() {
    const timespec step{0, grace_step_ms * 1000000};
    nanosleep(&step, nullptr);
}

// Sends SIGKILL to whatever is left of a dialog's group, the programs it started included, once
// the grace after its SIGTERM has passed. A member that has ended but is not yet reaped still
// counts, so the grace may run out with nothing left to kill. Async-signal-safe.
void kill_what_is_left(pid_t group) {
    for (long waited = 0; waited < grace_ms; waited += grace_step_ms) {
        if (kill(-group, 0) != 0) return;  // the group is empty
        sleep_one_step();
    }
    kill(-group, SIGKILL);
}

void end_group(pid_t group) {
    kill(-group, SIGTERM);
    kill_what_is_left(group);
}

// INT, TERM and HUP end the dialog's group, then the program by the same signal. A dialog being
// started meanwhile is waited for (it starts with these signals held on its thread, so this runs
// on another), and none starts after. A second signal meanwhile leaves the first to finish.
void end_dialog_then_die(int signal_number) {
    if (ending_by_signal.exchange(true)) return;
    while (dialog_starting.load()) sleep_one_step();
    if (const pid_t group = dialog_group.load()) end_group(group);
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(signal_number, &default_action, nullptr);
    raise(signal_number);  // held until this handler returns, then ends the program
}

// The signals that end a dialog along with the program.
constexpr int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP};

// Writes all of `data` to `fd` with SIGPIPE held back on this thread, so a dialog that quits
// without reading cannot kill the process, even one that does not ignore SIGPIPE.
void write_all_quietly(int fd, std::string_view data) {
    sigset_t pipe_signal, previous;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    const timespec no_wait{};
    while (sigtimedwait(&pipe_signal, nullptr, &no_wait) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

bool is_executable_file(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The process environment with `overrides` ("NAME=value") in place of any entry of those names.
std::vector<std::string> environment_with(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view e(*entry);
        bool replaced = false;
        for (const std::string& o : overrides) replaced = replaced || e.starts_with(o.substr(0, o.find('=') + 1));
        if (!replaced) result.emplace_back(e);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

std::vector<char*> pointers_to(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

std::string program_search_path() {
    if (const char* path = std::getenv("PATH")) return path;
    const std::size_t size = confstr(_CS_PATH, nullptr, 0);
    std::string path(size, '\0');
    confstr(_CS_PATH, path.data(), size);
    path.resize(size > 0 ? size - 1 : 0);
    return path;
}

}  // namespace

void end_dialogs_with_the_program() {
    for (const int signal_number : fatal_signals) {
        struct sigaction action {};
        if (sigaction(signal_number, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;  // nohup
        action = {};
        action.sa_handler = end_dialog_then_die;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(signal_number, &action, nullptr);
    }
}

std::optional<std::string> find_program(std::string_view name, std::string_view path) {
    if (name.find('/') != std::string_view::npos) return std::string(name);
    for (;;) {
        const std::size_t colon = path.find(':');
        const std::string_view folder = path.substr(0, colon);
        if (folder.starts_with('/')) {
            std::string candidate = std::string(folder) + "/" + std::string(name);
            if (is_executable_file(candidate)) return candidate;
        }
        if (colon == std::string_view::npos) return std::nullopt;
        path.remove_prefix(colon + 1);
    }
}

bool MessageBoxes::show(screen::MessageBoxKind kind, std::string_view title, std::string_view text) {
    const bool yes_no = kind == screen::MessageBoxKind::yes_no;
    const std::string no = std::to_string(status_no);
    const auto answered = [](const Ended& e) { return e.status == status_yes || e.status == status_no; };
    Ended ended = run({programs_.zenity, yes_no ? "--question" : "--error", "--no-markup",
                       "--title=" + std::string(title), "--text=" + std::string(text)},
                      std::nullopt, environment_with({"ZENITY_OK=0", "ZENITY_CANCEL=" + no, "ZENITY_ESC=" + no}));
    if (!ended.stopped && !answered(ended))
        ended = run({programs_.xmessage, "-center", "-title", std::string(title), "-buttons",
                     yes_no ? "Yes:0,No:" + no : "Ok:0", "-default", yes_no ? "Yes" : "Ok", "-file", "-"},
                    text, environment_with({}));
    if (ended.stopped) return false;
    if (answered(ended)) return !yes_no || ended.status == status_yes;
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                 text.data());
    return true;
}

void MessageBoxes::stop() {
    pid_t group = 0;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        if (running_ <= 0) return;
        group = running_;
        kill(-group, SIGTERM);  // while the leader cannot be reaped, so its id is still ours
    }
    kill_what_is_left(group);  // outside the lock, so the program thread can reap the leader
}

bool MessageBoxes::ended() const { return stopped_ || ending_by_signal.load(); }

MessageBoxes::Ended MessageBoxes::run(const std::vector<std::string>& argv, std::optional<std::string_view> input,
                                      const std::vector<std::string>& environment) {
    const std::optional<std::string> path = find_program(argv[0], program_search_path());
    int pipe_fds[2] = {-1, -1};
    const bool ready = path && (!input || pipe2(pipe_fds, O_CLOEXEC) == 0);
    const pid_t pid = ready ? start(*path, argv, pipe_fds[0], environment) : 0;
    if (ready && input) {
        close(pipe_fds[0]);
        if (pid > 0) write_all_quietly(pipe_fds[1], *input);
        close(pipe_fds[1]);
    }
    if (pid > 0) return wait_for(pid);
    std::lock_guard lock(mutex_);
    return {ended(), std::nullopt};
}

pid_t MessageBoxes::start(const std::string& path, const std::vector<std::string>& argv, int input_fd,
                          const std::vector<std::string>& environment) {
    std::vector<char*> args = pointers_to(argv), env = pointers_to(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input_fd >= 0) posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
    // A process group of its own, so everything the dialog starts can be ended with it; SIGPIPE,
    // which the program ignores, at its default; and no signal blocked.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults, none;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // Fatal signals are held on this thread meanwhile, so their handler runs on another one and
    // waits until the dialog is known or has not started.
    sigset_t fatal, previous;
    sigemptyset(&fatal);
    for (const int signal_number : fatal_signals) sigaddset(&fatal, signal_number);
    pthread_sigmask(SIG_BLOCK, &fatal, &previous);
    pid_t pid = 0;
    {
        std::lock_guard lock(mutex_);
        dialog_starting.store(true);
        if (!ended() && posix_spawn(&pid, path.c_str(), &actions, &attributes, args.data(), env.data()) == 0) {
            running_ = pid;
            dialog_group.store(pid);
        } else {
            pid = 0;
        }
        dialog_starting.store(false);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

MessageBoxes::Ended MessageBoxes::wait_for(pid_t pid) {
    // Waits without reaping first, so stop() can never signal a process id already reused.
    siginfo_t info{};
    while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
    }
    bool stopped = false;
    {
        std::lock_guard lock(mutex_);
        running_ = 0;
        pid_t shown = pid;
        dialog_group.compare_exchange_strong(shown, 0);
        stopped = ended();
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return {stopped, std::nullopt};
    if (stopped || !WIFEXITED(status)) return {stopped, std::nullopt};
    return {false, WEXITSTATUS(status)};
}

}  // namespace dk::platform
