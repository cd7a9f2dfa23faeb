#pragma once
// Modal message boxes through an external dialog program (zenity, else xmessage), started with
// an argument vector and never through a shell, so no text of a message can become a command.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/host.hpp"

namespace dk::platform {

// The dialog programs to try, in order; names are looked up in PATH.
struct DialogPrograms {
    std::string zenity = "zenity";
    std::string xmessage = "xmessage";
};

// Starts argv[0] (looked up in PATH) with `argv`, feeds `input` to its standard input when
// given, and waits. Returns the exit status, or nothing when it could not start or was killed.
std::optional<int> spawn_and_wait(const std::vector<std::string>& argv, std::optional<std::string_view> input);

// Shows the box and returns true for Yes (or Ok). With no dialog program the report goes to
// standard error and the answer is Yes.
bool show_message_box(screen::MessageBoxKind kind, std::string_view title, std::string_view text,
                      const DialogPrograms& programs = {});

}  // namespace dk::platform
