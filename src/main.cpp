// Dunmarrow Keep: the window on this thread, the game on the program thread.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "adventure/game_main.hpp"
#include "platform/process.hpp"
#include "platform/window.hpp"
#include "screen/clock.hpp"
#include "screen/runtime.hpp"

int main() {
    dk::platform::prepare_process();
    dk::platform::enter_program_folder();
    // The game leaves no files behind: keep the GL driver's shader cache off.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    try {
        dk::platform::WindowHost window;
        dk::screen::SteadyClock clock;
        dk::screen::Runtime runtime(window, clock);
        return window.run(runtime, [&runtime] { return dk::screen::run_program(runtime, dk::adventure::game_main); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", std::string(dk::screen::program_file_name).c_str(), e.what());
        return 1;
    }
}
