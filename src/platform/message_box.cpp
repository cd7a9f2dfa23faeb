#include "platform/message_box.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

extern char** environ;

namespace dk::platform {

namespace {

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

std::optional<int> exit_status_of(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status);
}

std::optional<int> run_zenity(const std::string& program, screen::MessageBoxKind kind, std::string_view title,
                              std::string_view text) {
    const bool yes_no = kind == screen::MessageBoxKind::yes_no;
    return spawn_and_wait({program, yes_no ? "--question" : "--error", "--no-markup", "--title=" + std::string(title),
                           "--text=" + std::string(text)},
                          std::nullopt);
}

std::optional<int> run_xmessage(const std::string& program, screen::MessageBoxKind kind, std::string_view title,
                                std::string_view text) {
    const bool yes_no = kind == screen::MessageBoxKind::yes_no;
    return spawn_and_wait({program, "-center", "-title", std::string(title), "-buttons", yes_no ? "Yes:0,No:1" : "Ok:0",
                           "-default", yes_no ? "Yes" : "Ok", "-file", "-"},
                          text);
}

}  // namespace

std::optional<int> spawn_and_wait(const std::vector<std::string>& argv, std::optional<std::string_view> input) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    int pipe_fds[2] = {-1, -1};
    if (input && pipe2(pipe_fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input) posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (input) {
        close(pipe_fds[0]);
        if (error == 0) write_all_quietly(pipe_fds[1], *input);
        close(pipe_fds[1]);
    }
    if (error != 0) return std::nullopt;
    return exit_status_of(pid);
}

bool show_message_box(screen::MessageBoxKind kind, std::string_view title, std::string_view text,
                      const DialogPrograms& programs) {
    std::optional<int> status = run_zenity(programs.zenity, kind, title, text);
    if (!status) status = run_xmessage(programs.xmessage, kind, title, text);
    if (!status) {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(), static_cast<int>(text.size()),
                     text.data());
        return true;
    }
    // Both programs exit with 0 for Yes/Ok and 1 for No.
    return kind == screen::MessageBoxKind::ok || *status != 1;
}

}  // namespace dk::platform
