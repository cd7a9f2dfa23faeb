#pragma once
// The 16 lines of the game-over screen shown when the countdown runs out.

#include <array>
#include <cstddef>
#include <string_view>

#include "screen/text_checks.hpp"

namespace dk::countdown {

inline constexpr std::array<std::string_view, 16> game_over_lines = {
    "__Game Over____________________________________________________________________",
    "",
    " As the last seconds ebb away, the air about you turns bitter and deathly cold.",
    " The whispers that followed you through every hall swell into a deafening roar.",
    " From every corner the shadows close in, reaching for you with icy fingers.",
    " You try to run, but your legs will not obey you. You try to scream, but no",
    " sound comes from your throat as the darkness drags you down into the void.",
    " Ghostly laughter echoes along the corridors, and the dread master of the manor",
    " bends near to whisper in your ear: 'You have lingered too long, Father.'",
    " Grimstead Manor has claimed another soul.",
    "",
    " The final flicker of light in your lantern sputters and dies, and with it your",
    " very being fades into the gloom, to wander forever among the restless spirits",
    " that haunt these halls, one more lost voice in the darkness.",
    "",
    // The game's own last line, "reality. the Sun." included; keep it as written.
    " Press 'Enter' to Begin Your Descent back into reality. the Sun.              ",
};

static_assert(screen::lines_fit(game_over_lines));

}  // namespace dk::countdown
