/*
 * Holds the two prologue pages that show_prologue prints. Page 1 is printed from the cursor after
 * the start-up clear, and page 2 after a second clear. Each page is held for two key entries, and
 * the countdown deadline is set only after both. Page 1 has 23 rows: four blank rows, the shared
 * header on row 5, a blank row, fifteen story lines on rows 7 to 21, another blank row, and the
 * prompt on row 23. Page 1 is checked against a limit of 80, and page 2 against the default of
 * lines_fit.
 */
#pragma once
// The two pages of the prologue shown once before the countdown starts.

#include <array>
#include <cstddef>
#include <string_view>

#include "screen/text_checks.hpp"

namespace dk::adventure {

// Header row of both pages; column 80 stays blank.
inline constexpr std::string_view prologue_header =
    "__Prologue_____________________________________________________________________";

// Page 1 ends on row 23; its eleventh story line (row 17) fills all 80 columns.
inline constexpr std::array<std::string_view, 23> prologue_page1 = {
    "",
    "",
    "",
    "",
    prologue_header,
    "",
    " For centuries, Grimstead Manor has loomed over the gray countryside below,",
    " its crooked towers clawing at the heavens like the fingers of a dying man.",
    " Once the proud home of the noble Ashenworth family, its halls rang with music,",
    " feasting and laughter, until the night a sorcerer came, bearing a cursed tome,",
    " a book bound in human flesh and inked in blood. In the cold cellars below the",
    " manor he began a ritual that no mortal should ever have dared to attempt,",
    " hungering for dominion over death itself. But the ritual went horribly awry.",
    " The gates of the underworld cracked open, and a malevolence older than time",
    " poured forth into the world, consuming the manor and all its people,",
    " leaving nothing behind but still halls and the echo of their last screams.",
    " Grimstead Manor is now a prison of tortured souls, bound within its dark walls.",
    " Many have ventured through its gates in search of treasure or truth, yet none",
    " of them has ever returned to tell the tale. Year after year, the darkness",
    " spreads further over the barren land, withering all that lives and breathes,",
    " devouring hope and light.",
    "",
    "Press 'Enter' Continue with the story...",  // the game's own wording, without "to"
};

// Page 2 starts straight with the header because it is printed right after a clear_screen; its
// sixteenth row is the Enter prompt, padded with trailing spaces.
inline constexpr std::array<std::string_view, 16> prologue_page2 = {
    prologue_header,
    " You are Father Aldemar, a priest of unwavering faith and an unbending will.",
    " Through plague, war and famine you have held firm in the light, and now",
    " the last living descendant of the Ashenworth family has called upon your aid.",
    " Hidden deep within the old manor lies the sorcerer's forbidden book, the very",
    " tome that opened the gates. By its words alone can the spirits be banished",
    " back to the underworld from which they came and the curse be lifted at last.",
    " But beware: the spirits that dwell within are cunning, and they will not let",
    " you claim what is theirs. The manor is riddled with traps and deceptions,",
    " and every shadow may hide a falsehood. Trust nothing you see, and above all,",
    " do not tarry. Your time is short, and the darkness grows with each hour.",
    "",
    " Should you fail, the curse will spread beyond the manor's walls and engulf",
    " the world in eternal night.",
    "",
    " Press 'Enter' to Begin Your Descent into the Dunmarrow Keep.               ",
};

// Row 17 of page 1 is the one line that reaches column 80.
static_assert(screen::lines_fit(prologue_page1, 80) && screen::lines_fit(prologue_page2));

}  // namespace dk::adventure
