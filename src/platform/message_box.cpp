#include "platform/message_box.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Writes all of `data` to `fd` with SIGPIPE held back on this thread, so a dialog that quits
// without reading cannot kill the process.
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
    std::lock_guard lock(mutex_);
    stopped_ = true;
    if (running_ > 0) kill(running_, SIGTERM);
}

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
    return {stopped_, std::nullopt};
}

pid_t MessageBoxes::start(const std::string& path, const std::vector<std::string>& argv, int input_fd,
                          const std::vector<std::string>& environment) {
    std::vector<char*> args = pointers_to(argv), env = pointers_to(environment);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input_fd >= 0) posix_spawn_file_actions_adddup2(&actions, input_fd, STDIN_FILENO);
    pid_t pid = 0;
    {
        std::lock_guard lock(mutex_);
        if (!stopped_ && posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), env.data()) == 0)
            running_ = pid;
        else
            pid = 0;
    }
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
        stopped = stopped_;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return {stopped, std::nullopt};
    if (stopped || !WIFEXITED(status)) return {stopped, std::nullopt};
    return {false, WEXITSTATUS(status)};
}

}  // namespace dk::platform
