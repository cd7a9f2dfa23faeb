/*
 * Defines each EXAMINE page as a header plus a span over a fixed array of lines, all compile-time
 * constants. show_examine_screen prints a page on a cleared screen, then waits for one fresh key.
 * The book has two pages: book_lines repeats the three short_book_lines, so the short page equals
 * the last three lines of the full page. Compile-time checks keep every header and body line
 * within the default width of lines_fit.
 */
#pragma once
// The fixed pages of text shown by the EXAMINE commands.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "screen/text_checks.hpp"

namespace dk::commands {

// One screen of fixed text shown by an EXAMINE command.
struct ExamineScreen {
    std::string_view header;                      // 79 bytes
    // Views one of the inline constexpr arrays below, which last for the whole program, so the
    // span never outlives its lines; with the header, a page takes at most 13 rows.
    std::span<const std::string_view> text_lines; // 3 to 12 lines
};

// Every header follows one pattern: two underscores, the name, then underscores out to the common
// width.
inline constexpr std::string_view lantern_header =
    "__Lantern______________________________________________________________________";
inline constexpr std::string_view cross_header =
    "__Cross________________________________________________________________________";
inline constexpr std::string_view book_header =
    "__Book_________________________________________________________________________";
// This header carries a name rather than the word GHOST used by the command.
inline constexpr std::string_view ghost_header =
    "__Elowen_______________________________________________________________________";

// Each lantern line is padded with spaces to 79 bytes.
inline constexpr std::array<std::string_view, 6> lantern_lines{
    " A sturdy, weather-beaten lantern. Every scratch and dent in its metal frame   ",
    " tells of countless journeys through deep and forgotten darkness, where        ",
    " its small flame alone held off the gloom. The brass has dulled with the years ",
    " to a murky brown, and its glass panels are chipped and grimed with soot.      ",
    " Something loose rattles inside whenever it swings, yet for all its battering, ",
    " every part of it still holds together, and its light has never faltered.      ",
};

// Unlike the lantern lines, these lines are not padded to a common width.
inline constexpr std::array<std::string_view, 5> cross_lines{
    " The Holy Cross is a gleaming artifact of divine craftsmanship, a symbol of the",
    " light and of protection. Its silver frame is etched with angels on the wing,",
    " and with the prayers of forgotten saints. When evil draws close, it glows",
    " faintly, and whoever holds it feels a gentle warmth spread through the heart",
    " and is filled with a sense of purpose that no shadow can ever quench.",
};

// The closing lines of the book's text, shown alone before the book is taken.
inline constexpr std::array<std::string_view, 3> short_book_lines{
    " Strange glyphs shift and shimmer across its surface, as though alive, warning",
    " all but the bravest to look away. Despite its malevolent origin, it is your",
    " only hope to restore balance and banish the spirits.",
};

// Reusing the entries of short_book_lines keeps the shared part of both book pages word for word
// the same.
inline constexpr std::array<std::string_view, 6> book_lines{
    " Bound in leather as dark as a starless night, the Book of Grimstead radiates",
    " an otherworldly dread. Its yellowed pages are filled with ancient incantations",
    " that hold the key to undoing the sorcerer's dark deeds once and for all.",
    short_book_lines[0],
    short_book_lines[1],
    short_book_lines[2],
};

// At 12 lines this is the longest body, the upper bound noted on text_lines.
inline constexpr std::array<std::string_view, 12> ghost_lines{
    " Lord Vorthal, the Duskwatchman is the malevolent spirit that holds Grimstead",
    " in his grip. In life he was a tyrannical noble, obsessed with forbidden lore",
    " and with powers no mortal should seek. A ritual performed in the dungeons",
    " beneath the manor tethered his soul to the estate for all time. He",
    " lingers here as a wraith of swirling shadow, with hollow, glowing eyes and a",
    " voice like dead leaves rustling across the stones of an empty churchyard.",
    " He feeds upon fear and twists the minds of all who are trapped within the",
    " manor, until they turn on one another, and he grows stronger with every soul",
    " he claims. Now he plans to break free of these walls at long last and spread",
    " his corruption far beyond the gates of Grimstead, to plunge every village and",
    " every town and city of the living, and then the whole world, into eternal",
    " night.",
};

// Each page pairs a header with its lines; the array converts to a span over its elements.
inline constexpr ExamineScreen lantern_screen{lantern_header, lantern_lines};
inline constexpr ExamineScreen cross_screen{cross_header, cross_lines};
inline constexpr ExamineScreen book_screen{book_header, book_lines};
// Shares book_header with the full page, so both book pages open the same way.
inline constexpr ExamineScreen short_book_screen{book_header, short_book_lines};
inline constexpr ExamineScreen ghost_screen{ghost_header, ghost_lines};

static_assert(screen::lines_fit(std::array{lantern_header, cross_header, book_header, ghost_header}));
// short_book_lines needs no check of its own, since all of its entries also appear in book_lines.
static_assert(screen::lines_fit(lantern_lines) && screen::lines_fit(cross_lines) && screen::lines_fit(book_lines) &&
              screen::lines_fit(ghost_lines));

}  // namespace dk::commands
