#pragma once
// What a window program sets up about its own process before anything else.

namespace dk::platform {

// The first call, before any connection or thread: opens /dev/null on each of descriptors 0 to 2
// that is closed, so that no connection opened later becomes standard error; makes a write to a
// pipe nobody reads fail instead of ending the program (a launcher that stops reading our output
// must not be able to kill the game, and a lost X connection is still seen through the failed
// write); and makes INT, TERM and HUP end a message box's dialog along with the program.
void prepare_process();

// Makes the program's folder the current directory.
void enter_program_folder();

}  // namespace dk::platform
