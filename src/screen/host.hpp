#pragma once
// What the runtime needs of the platform under it: a place to show frames, the window requests
// and message boxes. The window and the headless test platform both implement it.
#include <string>
#include <string_view>

#include "screen/text_screen.hpp"

namespace dk::screen {

enum class MessageBoxKind { yes_no, ok };

class Host {
public:
    virtual ~Host() = default;
    // Called on the program thread with a finished frame; the host keeps a copy.
    virtual void present(const Frame& frame) = 0;
    virtual void set_title(std::string_view title) = 0;
    virtual void set_icon() = 0;
    // The text screen changed size (25 or 30 rows); the window follows.
    virtual void set_text_rows(int rows) = 0;
    // Shows a modal message box; true for Yes (or Ok), false for No or when a stop ended the box.
    virtual bool message_box(MessageBoxKind kind, std::string_view title, std::string_view text) = 0;
};

}  // namespace dk::screen
