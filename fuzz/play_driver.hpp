#pragma once
// Plays one whole game on the headless platform from a byte string and checks after every step
// what must always hold. Shared by the fuzz target and the corpus replay test.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace dk::platform {
class GameHarness;
}

namespace dk::fuzz {

// The byte language, readable so that seeds are plain text:
//   letters, space, digits, punctuation  the key is typed (press, text entry, release)
//   '\n'  Enter            '<'  Backspace            '!'  the Pause key
//   '~' b an extended key chosen by b (arrows, function keys, modifiers alone)
//   '+' b b tenths of a second pass   '*' b  the clock jumps b minutes on
//   '^' b the key b goes down only    '_' b  the key b comes up only
//   '#'   the window is closed
// Returns a description of the first broken rule, or "" when all held; then, when given,
// `at_end` sees the harness as the game stands after the last byte.
std::string play(std::span<const std::uint8_t> input,
                 const std::function<void(const platform::GameHarness&)>& at_end = nullptr);

}  // namespace dk::fuzz
