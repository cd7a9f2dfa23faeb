#pragma once
// Modal message boxes through an external dialog program (zenity, else xmessage), started with
// an argument vector and never through a shell, so no text of a message can become a command.
#include <sys/types.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/host.hpp"

namespace dk::platform {

// The dialog programs to try, in order; a name without a slash is looked up in PATH.
struct DialogPrograms {
    std::string zenity = "zenity";
    std::string xmessage = "xmessage";
};

// Finds `name` in the absolute entries of `path` (a PATH value). Empty and relative entries are
// skipped, so the current folder is never searched. A name with a slash is taken as it is.
std::optional<std::string> find_program(std::string_view name, std::string_view path);

// Makes SIGINT, SIGTERM and SIGHUP end the dialog on show, with every process it started, before
// they end the program; a signal the program was started with ignored stays ignored.
void end_dialogs_with_the_program();

// Shows message boxes on the calling thread, one at a time, each dialog in a process group of its
// own. stop(), from any thread, ends the box on show (its whole group: SIGTERM, then SIGKILL
// after half a second) and refuses every later one.
class MessageBoxes {
public:
    explicit MessageBoxes(DialogPrograms programs = {}) : programs_(std::move(programs)) {}

    // True for Yes (or Ok), false for No or once stopped. When zenity fails to show the box,
    // xmessage is tried, then the report goes to standard error and the answer is Yes.
    bool show(screen::MessageBoxKind kind, std::string_view title, std::string_view text);
    void stop();

private:
    // How a dialog ended: its exit status, nothing when it could not start or was killed.
    struct Ended {
        bool stopped = false;
        std::optional<int> status;
    };
    Ended run(const std::vector<std::string>& argv, std::optional<std::string_view> input,
              const std::vector<std::string>& environment);
    // Starts the program unless stopped; 0 when it did not start.
    pid_t start(const std::string& path, const std::vector<std::string>& argv, int input_fd,
                const std::vector<std::string>& environment);
    Ended wait_for(pid_t pid);
    // Stopped, or the program is ending by a signal: no dialog starts, and one that ends counts
    // as ended, not failed, so no fallback box follows. Under mutex_.
    bool ended() const;

    DialogPrograms programs_;
    std::mutex mutex_;
    pid_t running_ = 0;  // the dialog's process, 0 when none
    bool stopped_ = false;
};

}  // namespace dk::platform
