/*
 * Holds the victory screen's text as a fixed array of lines, which victory_ending prints on a
 * cleared screen just before the program ends.
 */
#pragma once
// The 26 lines of the victory screen shown when the spirits are banished.

#include <array>
#include <cstddef>
#include <string_view>

#include "screen/text_checks.hpp"

namespace dk::adventure {

// Opens with its own header row and closes with a blank row. The size 26 must match the listed
// lines, because a std::array given fewer initialisers pads the rest with empty views.
inline constexpr std::array<std::string_view, 26> victory_lines = {
    "__Congratulations!_____________________________________________________________",
    "",
    " As you speak the final words of the spell, the last piece falls into place.",
    " At once, a blinding light erupts from the heart of Grimstead Manor, flooding",
    " every dark corridor and chamber with a radiance brighter than the noonday sun.",
    " The shadows shrink back, hissing and writhing, then retreat into nothingness.",
    " One by one, the cries of the tormented spirits fade into a solemn stillness",
    " while you stand at the center of it all, holding the artifact of light aloft.",
    " All about you the phantoms appear once more, no longer twisted and cruel, but",
    " as the grateful souls they truly were. They whisper their thanks, and",
    " one after another they ascend towards the heavens as shimmering beams of",
    " light, until even the last of them has vanished beyond the reach of darkness.",
    "",
    " Freed from its torment, the manor begins to crumble. Its walls fall away",
    " stone by stone, laying bare the starry night sky above, clear and silent.",
    " The curse of Grimstead Manor is broken forever; it shall never rise again.",
    " At long last, peace has returned to the weary land.",
    "",
    " A final voice, gentle and grateful, speaks quietly in your mind:",
    "",
    " 'You have succeeded where many failed. You set us free. Go now, in peace.'",
    "",
    " Thank you for playing. -Dunmarrow Keep-",
    "",
    " The Quillhollower",
    "",
};

// Any line too wide for the default limit of lines_fit stops the build.
static_assert(screen::lines_fit(victory_lines));

}  // namespace dk::adventure
