/*
 * Sets up the process before anything else: fills closed standard descriptors with /dev/null,
 * ignores SIGPIPE and makes signals end message box dialogs, then can move into the program's own
 * folder.
 */
#include "platform/process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/message_box.hpp"

namespace dk::platform {

void prepare_process() {
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0 && errno == EBADF) {
            const int opened = open("/dev/null", O_RDWR);  // the lowest free descriptor: fd
            if (opened > fd) close(opened);
        }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
    end_dialogs_with_the_program();
}

void enter_program_folder() {
    std::error_code error;
    // When the link cannot be read or the folder cannot be entered, the current directory stays as
    // it was.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) std::filesystem::current_path(exe.parent_path(), error);
}

}  // namespace dk::platform
