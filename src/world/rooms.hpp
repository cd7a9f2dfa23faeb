/*
 * Holds a fixed table of 53 rooms and the constexpr helpers built on it: room() finds a record by
 * its number, destination() follows a move, opposite() turns a direction round, and
 * description_lines() trims the unused description slots. describe_room in rooms.cpp prints a
 * room's block from these records. Two constexpr checks run through static_assert at the end of
 * the header. They test the whole table at compile time, so an edit that breaks a reverse move, an
 * exit text or a line width stops the build instead of showing up during play.
 */
#pragma once
// The manor: one record per room, with its title, description, exit text and moves, and the
// routine that prints the current room's block on the main screen.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "screen/runtime.hpp"
#include "screen/text_checks.hpp"

namespace dk::world {

// Sets the size of `rooms`, and both checks loop over 1..room_count. Raising the count without
// adding a record leaves the extra records value-initialized: empty text, rule width 0 and no
// moves. rooms_fit_the_screen rejects such a record because it has fewer than three description
// lines. Giving more records than the count does not compile.
inline constexpr int room_count = 53;

// This order is relied on in three places. destination indexes {north, east, south, west} by the
// enumerator value, opposite adds 2 modulo 4, and direction_words lists its words in the same
// order. Reordering the enumerators would silently remap all three.
enum class Direction { north, east, south, west };

// The room each direction leads to; 0 where the room has no move that way.
struct Moves {
    // Room numbers start at 1, so 0 can mean "no move". C++20 designated initializers must follow
    // declaration order, so table entries such as {.east = 8, .south = 5, .west = 9} have to keep
    // north, east, south, west order.
    int north = 0, east = 0, south = 0, west = 0;
};

struct Room {
    std::string_view title;                       // as the title line shows it
    // describe_room builds "__" plus the title and then resizes it to this width. For room 1,
    // "__The Foreboding Gate " is 22 characters, so 58 underscores are appended to reach 80.
    // rooms_fit_the_screen keeps the title within the width, so the resize only ever pads and
    // never cuts.
    int rule_width;                               // width of the title line and the closing rule
    // Unused slots must come after the used ones. description_lines stops at the first empty
    // entry, so an empty line placed in the middle would hide every line after it.
    // rooms_fit_the_screen requires at least three lines before the first gap.
    std::array<std::string_view, 5> description;  // three to five lines; the rest empty
    // map_is_sound matches these words by substring search. "EAST, WEST, OR SOUTH" passes for a
    // room whose moves are east, west and south. Naming a direction twice, naming one without a
    // move, or leaving out one that has a move all fail the build.
    std::string_view exits;                       // the direction words the compass looks for
    Moves moves;
};

// Speech uses the screen's curly quotes (0x93, 0x94); room 1 holds one em dash (0x97).
inline constexpr std::array<Room, room_count> rooms{{
    // 1
    {"The Foreboding Gate ", 80,
     {"    Rusted iron gates loom before you, their bars bent like grasping fingers.",
      "    Beyond them the manor's garden lies choked and overgrown, a tangle of thorn",
      "    and dead ivy. A cold wind stirs, and the gates creak and sway on old hinges",
      "    as if beckoning you in" "\x97" "or warning you away."},
     "NORTH", {.north = 2}},
    // 2
    {"The Overgrown Courtyard", 80,
     {"    Weeds and brambles have swallowed the courtyard, clawing at your robes.",
      "    At its heart a cracked fountain stands dry and silent, its basin full of",
      "    dead leaves, and over everything falls the manor's long, looming shadow."},
     "SOUTH OR EAST", {.east = 3, .south = 1}},
    // 3
    {"The Decaying Foyer", 80,
     {"    You stand in the manor's entrance hall. High above, a dulled chandelier",
      "    hangs by a fraying chain, swaying precariously in the still air. Dust lies",
      "    thick on every surface, and your lantern picks out a trail of footprints",
      "    in it that ends abruptly at the foot of the stairs."},
     "NORTH OR WEST", {.north = 4, .west = 2}},
    // 4
    {"The Echoing Hallway", 80,
     {"    A corridor stretches on and on, its wallpaper peeling in long grey strips.",
      "    Portraits line the walls, and their painted eyes follow you as you pass.",
      "    Footsteps echo all around you, though no one walks here but yourself."},
     "NORTH OR SOUTH", {.north = 9, .south = 3}},
    // 5
    {"The Flickering Drawing Room", 80,
     {"    Once lavish, this room is lit only by a dim fire that never seems to die.",
      "    Cobwebs shroud the velvet chairs like burial cloths, and a grand piano",
      "    sits beneath a grey blanket of dust. As you watch, a single low note",
      "    sounds from its keys, though no hand touches them."},
     "NORTH OR EAST", {.north = 7, .east = 6}},
    // 6
    {"The Abandoned Kitchen", 80,
     {"    The stench of decay hangs heavy in this kitchen, thick enough to taste.",
      "    Grimy pans dangle from rusted hooks, and mouldy food rots on the long table.",
      "    With a slow creak the door of an old iron oven swings open onto darkness."},
     "WEST", {.west = 5}},
    // 7: "Dinging" is the game's own spelling of the title; keep it.
    {"The Haunted Dinging Hall", 80,
     {"    A long dining table rots beneath a banquet that was never eaten, set with",
      "    cracked plates and tarnished silver. As you step closer, a goblet at the",
      "    head of the table tips over by itself, spilling nothing but dust."},
     "EAST, WEST, OR SOUTH", {.east = 8, .south = 5, .west = 9}},
    // 8
    {"The Whispering Library", 80,
     {"    Shelves of ancient books rise to the ceiling, their spines worn illegible.",
      "    Whispers rise from the empty corners, too soft to make out, yet never still.",
      "    On a reading stand lies an open book whose words shift as you look at them."},
     "WEST", {.west = 7}},
    // 9
    {"The Shattered Conservatory", 80,
     {"    Moonlight spills through the shattered glass roof onto rows of dead plants.",
      "    Withered vines creep across the tiles and curl tightly around a rusted",
      "    birdcage, as if whatever it once held had been strangled long ago."},
     "NORTH, SOUTH, EAST, OR WEST", {.north = 10, .east = 7, .south = 4, .west = 11}},
    // 10
    {"The Creaking Nursery", 80,
     {"    A rocking chair creaks back and forth by itself in the corner. Broken toys",
      "    lie scattered across the floor, and from a decaying crib a one-eyed doll",
      "    smiles up at you with a smile that is far too wide."},
     "SOUTH", {.south = 9}},
    // 11
    {"The Lurking Cellar", 79,
     {"    The cellar is cold and damp, the air heavy with the smell of wet stone.",
      "    Barrels and crates are stacked to the ceiling, some leaking dark stains.",
      "    From the shadows behind them comes a faint, persistent scratching."},
     "EAST OR WEST", {.east = 9, .west = 12}},
    // 12
    {"The Webbed Staircase", 79,
     {"    A grand staircase twists upward and vanishes into darkness. Its banister",
      "    is thick with cobwebs that cling to your fingers, and every step groans",
      "    and creaks beneath your weight as though in pain."},
     "NORTH OR EAST", {.north = 13, .east = 11}},
    // 13
    {"The Gloomy Gallery", 79,
     {"    Faded portraits line the walls of this upper gallery, their colours dulled",
      "    by years of neglect. Whenever you look away, the figures in them seem to",
      "    shift: a hand moved here, a head turned there. A cold draught brushes your",
      "    neck, though every window is sealed shut."},
     "NORTH OR SOUTH", {.north = 14, .south = 12}},
    // 14
    {"The Forgotten Bedroom", 79,
     {"    A canopy bed rots in the middle of the room, its curtains hanging in rags.",
      "    Against the wall stands a tall mirror, cracked and fogged with grime, and",
      "    deep within its clouded glass something moves."},
     "EAST, WEST, OR SOUTH", {.east = 18, .south = 13, .west = 15}},
    // 15
    {"The Enigmatic Study", 79,
     {"    Strange artefacts crowd the shelves of this study. The desk is buried in",
      "    old maps and cryptic notes written in a spidery hand, and from atop a",
      "    bookcase a stuffed owl watches you with eyes that glow in the dark."},
     "EAST OR WEST", {.east = 14, .west = 16}},
    // 16
    {"The Hidden Chapel", 79,
     {"    A small chapel lies forgotten here, its pews broken and overturned. The",
      "    stone altar is stained a deep rust brown. An oppressive presence fills",
      "    the air, pressing on your chest, and your cross feels heavy in your hand."},
     "EAST OR SOUTH", {.east = 15, .south = 17}},
    // 17
    {"The Moonlit Balcony", 79,
     {"    You step onto a crumbling balcony overlooking the moonlit garden below.",
      "    Faint whispers rise from the tangled hedges on the cold night air, and",
      "    you cannot shake the feeling that something down there is watching you."},
     "NORTH", {.north = 16}},
    // 18
    {"The Crypt Keeper's Chamber", 79,
     {"    This cold, hidden room is carved from bare stone. Grim figures of skulls",
      "    and weeping angels cover the walls, and in the centre sits a wooden chest",
      "    bound in iron, tightly locked against all who would open it."},
     "NORTH OR WEST", {.north = 19, .west = 14}},
    // 19
    {"The Spirit's Attic", 79,
     {"    Furniture shrouded in white sheets forms a maze beneath the sloping roof.",
      "    Somewhere in the distance, children's laughter echoes and fades. In a",
      "    corner lies a broken dollhouse, its tiny doors hanging open."},
     "NORTH OR SOUTH", {.north = 20, .south = 18}},
    // 20
    {"The Cursed Ballroom", 79,
     {"    The great ballroom stands silent and empty. Above you a chandelier sways",
      "    gently, though no breeze stirs. In the tall mirrors you glimpse dancers",
      "    from a ball that ended long ago, whirling in gowns of another age, and",
      "    a faint waltz plays from somewhere you cannot find."},
     "WEST OR SOUTH", {.south = 19, .west = 21}},
    // 21
    {"The Ghastly Parlor", 79,
     {"    At a small tea table sits a ghostly figure dressed in tattered silks.",
      "    Again and again it raises its cup, yet the cup never reaches its mouth.",
      "    At last it lowers the cup and turns to you, its eyes so full of sorrow",
      "    that you feel the weight of it settle upon your own heart."},
     "EAST OR WEST", {.east = 20, .west = 22}},
    // 22
    {"The Portrait Gallery", 79,
     {"    This narrow gallery is lined with portraits whose subjects are frozen in",
      "    silent screams. An eerie hum fills the air, and the smell of unlit candles",
      "    hangs about you. At the far end of the gallery one frame hangs loose,",
      "    slightly crooked upon the wall."},
     "NORTH OR EAST", {.north = 23, .east = 21}},
    // 23
    {"Behind the Portrait", 79,
     {"    Behind the loose portrait lies a hidden alcove, barely wide enough for you.",
      "    On its back wall hangs a painting of a pale woman in a grey gown. As your",
      "    lantern light falls upon her, she moves, pressing her hands to the canvas.",
      "    " "\x93" "Help me, Father! I have been trapped in here for so long!" "\x94" " she cries.",
      "    Her voice fades, and the painting is still once more."},
     "NORTH OR SOUTH", {.north = 24, .south = 22}},
    // 24
    {"The Mourning Chamber", 79,
     {"    A yellowed wedding gown lies draped over a decaying armchair. A ghostly",
      "    bride paces the room, wringing her hands, then suddenly stops. Slowly she",
      "    turns to you, and her face splits into a wide, terrible grin."},
     "NORTH, SOUTH, OR WEST", {.north = 28, .south = 23, .west = 25}},
    // 25
    {"The Spectral Workshop", 79,
     {"    Broken tools litter the benches and floor of this dusty workshop. At the",
      "    anvil a phantom blacksmith swings his hammer, striking sparks of pale fire,",
      "    and between each ringing blow you hear him sob."},
     "EAST OR WEST", {.east = 24, .west = 26}},
    // 26
    {"The Wailing Nursery", 79,
     {"    A translucent child sits weeping among broken toys, its face in its hands.",
      "    As you approach, its cries grow louder and louder, swelling into a scream",
      "    so piercing that the walls themselves shake around you."},
     "NORTH, SOUTH, OR EAST", {.north = 53, .east = 25, .south = 27}},
    // 27
    {"The Phantom Stairwell", 79,
     {"    An endless spiral stair winds around you, up and down beyond all sight.",
      "    A spectral woman rushes past, reliving her last moments again and again.",
      "    She clutches at the railing and screams, " "\x93" "No, please! Not the stairs, not",
      "    again!" "\x94" " Then she falls and is gone, only to appear once more above you."},
     "NORTH", {.north = 26}},
    // 28
    {"The Frozen Conservatory", 79,
     {"    Frost covers every pane of this conservatory, and your breath hangs in the",
      "    air before you. A ghostly gardener moves among the dead plants, tending",
      "    them with care as though they might yet bloom. When he sees you, he fades",
      "    away into a swirl of icy mist."},
     "NORTH OR SOUTH", {.north = 29, .south = 24}},
    // 29
    {"The Shrieking Ballroom", 79,
     {"    Ghostly dancers glide across the floor, laughing as they whirl and spin.",
      "    Then they notice you. Their laughter twists into piercing screams, and",
      "    in a blink every one of them has vanished."},
     "EAST OR SOUTH", {.east = 30, .south = 28}},
    // 30
    {"The Choking Hallway", 79,
     {"    The air in this hallway is thick and suffocating, and every breath burns.",
      "    Black smoke curls along the ceiling, gathering into the shape of a woman",
      "    wreathed in flames, screaming without a sound as she burns."},
     "EAST OR WEST", {.east = 31, .west = 29}},
    // 31
    {"The Hanged Soldier's Study", 79,
     {"    War journals lie open on the desk, their pages stained with ink and blood.",
      "    Old campaign maps cover the walls. From a beam in the ceiling hangs the",
      "    ghost of a soldier in a torn uniform, swaying gently on his rope. He",
      "    raises one hand and points an accusing finger straight at you."},
     "WEST OR SOUTH", {.south = 32, .west = 30}},
    // 32
    {"The Whispering Pantry", 79,
     {"    Shelves of jars line the pantry, their contents rotted to black sludge.",
      "    Behind the glass of one jar a ghostly face presses close, its lips moving.",
      "    It pleads in a thin, faint voice, " "\x93" "Let me out... please, let me out!" "\x94"},
     "NORTH, SOUTH, OR EAST", {.north = 31, .east = 34, .south = 33}},
    // 33
    {"The Screaming Mirrors", 79,
     {"    Tarnished mirrors cover every wall of this room, from floor to ceiling.",
      "    You step before one and look, but your own reflection is nowhere to be",
      "    seen. Instead, ghostly figures press against the glass from within, their",
      "    mouths stretched wide in endless, silent screams."},
     "NORTH", {.north = 32}},
    // 34
    {"The Howling Corridor", 79,
     {"    A howling wind tears through this corridor, carrying the voices of the",
      "    damned. From the shadows a spectral dog bounds toward you, barking",
      "    savagely, and vanishes just before it reaches you."},
     "EAST OR WEST", {.east = 35, .west = 32}},
    // 35
    {"The Ghostly Chapel", 79,
     {"    Rows of cracked pews face a broken altar in this cold chapel. Before the",
      "    altar kneels a robed figure, deep in silent prayer. As you raise your",
      "    cross, it slowly turns toward you, and beneath its hood you see only a",
      "    void where its face should be."},
     "NORTH OR WEST", {.north = 36, .west = 34}},
    // 36
    {"The Shadowed Attic", 79,
     {"    A lantern hangs from a beam, lighting an attic where ghostly children flit",
      "    among the rafters like moths. One of them pauses beside you, smiling.",
      "    It whispers, " "\x93" "Come and play with us. You can stay here forever." "\x94"},
     "NORTH OR SOUTH", {.north = 37, .south = 35}},
    // 37
    {"The Beckoning Basement", 79,
     {"    Whispers fill this damp basement, rising and falling like breathing. In",
      "    the gloom a ghostly figure raises a pale hand and beckons you closer.",
      "    Before you can take a step it vanishes, leaving behind deep claw marks",
      "    gouged into the stone floor."},
     "NORTH OR SOUTH", {.north = 38, .south = 36}},
    // 38
    {"The Torturer's Chamber", 79,
     {"    Rusted chains and cruel devices of torture fill this chamber. A ghostly",
      "    executioner looms over the block, raising his axe high above his head,",
      "    but the blow never falls; he holds it there, waiting, forever."},
     "NORTH OR SOUTH", {.north = 39, .south = 37}},
    // 39
    {"The Binding Room", 79,
     {"    Candles burn in a circle around a pentagram scorched into the floor.",
      "    Within its lines a spectral figure writhes and twists, bound tightly in",
      "    chains of pale ethereal light that it can never break."},
     "WEST OR SOUTH", {.south = 38, .west = 40}},
    // 40
    {"The Endless Void", 79,
     {"    This room has no walls, no ceiling, no end at all, only darkness that",
      "    stretches on forever. Out of it ghostly forms slowly rise, their long",
      "    pale arms reaching for you."},
     "EAST OR SOUTH", {.east = 39, .south = 41}},
    // 41
    {"The Specter's Library", 79,
     {"    Towering shelves vanish into the gloom of this silent library. At a desk",
      "    sits a ghostly scholar, writing without pause on a scroll that never ends.",
      "    He does not look up, but as you draw near his quill stops, and he whispers,",
      "    " "\x93" "The book you seek lies here. Take it to the Final Chamber and read it." "\x94"},
     "NORTH OR WEST", {.north = 40, .west = 42}},
    // 42
    {"The Phantom Kitchen", 79,
     {"    Pots and pans hang from the ceiling, swaying and clanging on their hooks.",
      "    A spectral cook in a bloody apron turns from the stove, cleaver in hand.",
      "    She shrieks, " "\x93" "Get out of my kitchen, or you'll end up in the pot!" "\x94",
      "    Her scream rings in your ears long after she has faded from sight."},
     "NORTH OR EAST", {.north = 43, .east = 41}},
    // 43
    {"The Grieving Garden", 79,
     {"    Nothing lives in this garden anymore; every bush and flower is dead and",
      "    grey. Beside a shattered fountain kneels a ghostly woman, clutching a",
      "    bouquet of rotted roses to her chest. She rocks back and forth, and her",
      "    wailing rises into the night until you must cover your ears."},
     "WEST OR SOUTH", {.south = 42, .west = 44}},
    // 44
    {"The Cursed Observatory", 79,
     {"    A great brass telescope points up through a shattered skylight, where",
      "    ghostly constellations wheel across a sky that is not your own. Beside it",
      "    an astronomer mutters to himself, " "\x93" "The stars are wrong, all wrong... they",
      "    come closer every night." "\x94" " He never once looks away from the lens."},
     "NORTH, EAST, OR WEST", {.north = 45, .east = 43, .west = 46}},
    // 45
    {"The Bloodstained Ballroom", 79,
     {"    A deep red light bathes this ballroom, staining the floor like blood.",
      "    Ghostly dancers twist and turn, bending their bodies in ways no living",
      "    body could bend. On a dais a spectral conductor leads them, and though",
      "    the music plays on, his hollow eyes stare only at you."},
     "SOUTH", {.south = 44}},
    // 46
    {"The Forgotten Crypt", 79,
     {"    Empty coffins line the walls of this crypt, their lids pushed aside, and",
      "    a sickly green glow seeps up from the floor. A ghostly child sits on one,",
      "    hugging a ragged doll. " "\x93" "Have you seen my mother? She said she would come",
      "    back for me," "\x94" " she asks, and hugs the doll tighter as she waits."},
     "NORTH, EAST, OR WEST", {.north = 47, .east = 44, .west = 48}},
    // 47
    {"The Harrowing Corridor", 79,
     {"    Bloody handprints smear the walls and floor of this long, narrow corridor.",
      "    A ghostly figure drags itself along the boards, inch by painful inch.",
      "    It lifts its head toward you, its lips mouthing words you cannot hear."},
     "SOUTH", {.south = 46}},
    // 48
    {"The Writhing Vault", 79,
     {"    Heavy chains hang from the vaulted ceiling and lie coiled on the floor.",
      "    Ghostly shapes writhe within the gloom, straining against bonds that you",
      "    cannot see. Their screams begin as faint moans but grow louder with every",
      "    moment you remain, until the very stones seem to shudder."},
     "EAST OR SOUTH", {.east = 46, .south = 49}},
    // 49
    {"The Portrait Chamber", 79,
     {"    Portraits of long dead nobles stare down from every wall of this chamber.",
      "    The eyes of one stern man follow you wherever you move in the room.",
      "    His painted lips part, and a cold voice speaks, " "\x93" "You should not be here." "\x94"},
     "NORTH OR SOUTH", {.north = 48, .south = 50}},
    // 50
    {"The Sinister Stairwell", 79,
     {"    A crumbling stair spirals down into the depths, its steps cracked and worn.",
      "    Halfway along, a ghostly figure blocks your way, its arms spread wide.",
      "    It warns you, " "\x93" "Turn back, priest. What waits below cannot be cast out." "\x94",
      "    Then it fades, and only the chill of its presence remains."},
     "NORTH OR WEST", {.north = 49, .west = 51}},
    // 51
    {"The Hall of Echoes", 79,
     {"    The walls of this hallway ripple like water as you pass between them.",
      "    Countless whispers echo around you, swelling together into one phrase:",
      "    " "\x93" "You will never leave this place. You will never leave. You will never",
      "    leave..." "\x94" " The words repeat until your own thoughts are drowned out."},
     "EAST OR SOUTH", {.east = 50, .south = 52}},
    // 52
    {"The Endless Well", 79,
     {"    A deep stone well opens in the floor, its bottom lost in endless darkness.",
      "    Ghostly faces rise from its depths, pale and hungry, drifting toward you.",
      "    A hollow voice urges from below, " "\x93" "Jump, priest. Join us down here." "\x94"},
     "NORTH OR SOUTH", {.north = 51, .south = 53}},
    // 53
    {"The Final Chamber", 79,
     {"    Ectoplasm drips from the vaulted ceiling of this vast hall and pools below.",
      "    A towering ghost looms over you, its shape shifting with every breath.",
      "    It roars, " "\x93" "At last you come, priest!" "\x94" " and hisses, " "\x93" "Your faith is weak." "\x94"},
     "NORTH OR SOUTH", {.north = 52, .south = 26}},
}};

// Room 41 shows this line below its rule while the book lies there ("anicent" as the game spells it).
inline constexpr int book_room = 41;
// describe_room prints this line after the closing rule, only when the room number equals
// book_room and the caller's book_taken flag is false.
inline constexpr std::string_view book_line = "-A centuries old book that holds an anicent knowledge.";
// The book is used, and the ghost examined, in room 53.
inline constexpr int final_room = 53;

// Numbers are 1-based: room(1) is rooms[0] and room(53) is rooms[52]. room(0) turns -1 into a huge
// size_t, and at() rejects it. At() throws std::out_of_range at run time. Inside a constant
// expression such as the static_assert checks, the throw makes evaluation fail and so stops
// compilation.
constexpr const Room& room(int number) { return rooms.at(static_cast<std::size_t>(number - 1)); }

// The room that `direction` leads to from room `from`, or none.
constexpr std::optional<int> destination(int from, Direction direction) {
    const Moves& m = room(from).moves;
    // Copies the four fields into an array in Direction order so that the enumerator value can
    // index it directly.
    const std::array<int, 4> to{m.north, m.east, m.south, m.west};
    const int next = to[static_cast<std::size_t>(direction)];
    // Worked example for room 2 and Direction::east: `to` is {0, 3, 1, 0}, index 1 gives 3, and 3
    // is returned. For Direction::north, index 0 gives 0, which becomes nullopt.
    return next == 0 ? std::nullopt : std::optional<int>(next);
}

constexpr Direction opposite(Direction direction) {
    // Adding 2 modulo 4 swaps the pairs north/south and east/west. For example, east is 1, 1 + 2 =
    // 3, which is west; south is 2, (2 + 2) % 4 = 0, which is north.
    return static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}

// The word each direction has in the exit texts, in the order of Direction.
inline constexpr std::array<std::string_view, 4> direction_words{"NORTH", "EAST", "SOUTH", "WEST"};

// The description lines of a room, without the empty rest.
constexpr std::span<const std::string_view> description_lines(const Room& r) {
    // Counts leading non-empty entries. Room 2 fills three slots, so the loop stops with count 3
    // when it reaches index 3. A room using all five slots stops at the array size.
    std::size_t count = 0;
    while (count < r.description.size() && !r.description[count].empty()) ++count;
    // The span views r's own description array, so it stays valid only as long as r does. For
    // records taken from `rooms`, that is the life of the program.
    return std::span<const std::string_view>(r.description).first(count);
}

// Prints the block of room `number` from the cursor: title line, description, rule, and in the
// book's room the book line while the book lies there.
void describe_room(screen::Runtime& rt, int number, bool book_taken);

namespace detail {

// Every move leads to another room, whose move the opposite way leads back; every exit text
// names each direction that has a move once, and no other.
constexpr bool map_is_sound() {
    // Visits each room in each of the four directions and checks the move and the exit text
    // against each other in both ways.
    for (int from = 1; from <= room_count; ++from) {
        for (int d = 0; d < 4; ++d) {
            const auto direction = static_cast<Direction>(d);
            const std::optional<int> to = destination(from, direction);
            const std::string_view exits = room(from).exits;
            // Finds the first occurrence of this direction's word in the exit text, or npos when
            // the word is absent.
            const std::size_t named = exits.find(direction_words[static_cast<std::size_t>(d)]);
            // A move must exist exactly when its word is named. This catches a move with no word
            // and a word with no move alike.
            if (to.has_value() != (named != std::string_view::npos)) return false;
            // A second search starting one past the first hit finds a repeat of the same word, so
            // each direction may be named only once.
            if (named != std::string_view::npos &&
                exits.find(direction_words[static_cast<std::size_t>(d)], named + 1) != std::string_view::npos)
                return false;
            if (!to) continue;
            // The target must be a real room other than this one, and its move in the opposite
            // direction must lead back. Example: room 2 east is 3, opposite(east) is west, and
            // room 3 west is 2, so the pair passes. Room 53 south is 26 and room 26 north is 53,
            // which also passes.
            if (*to < 1 || *to > room_count || *to == from || destination(*to, opposite(direction)) != from)
                return false;
        }
    }
    return true;
}

// Three to five description lines of screen text; only the second lines of rooms 6 and 8 reach
// column 80, and every title line fits its rule.
constexpr bool rooms_fit_the_screen() {
    for (int number = 1; number <= room_count; ++number) {
        const Room& r = room(number);
        const std::span<const std::string_view> lines = description_lines(r);
        // Requires at least three lines and a rule of no more than 80 columns. It also requires
        // "__" plus the title to fit within the rule, so describe_room's resize never truncates
        // the title.
        if (lines.size() < 3 || r.rule_width > 80 || 2 + r.title.size() > static_cast<std::size_t>(r.rule_width))
            return false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Only the second line (index 1) of rooms 6 and 8 must be exactly 80 characters. Every
            // other line, including those rooms' other lines, must stay at 79 or fewer. Changing
            // the text of either of those two lines means keeping it at exactly 80 or editing this
            // condition.
            const bool full = i == 1 && (number == 6 || number == 8);
            // Each line must also pass screen::is_screen_text. That check and the width test are
            // combined, so a failure in either rejects the whole table.
            if (!screen::is_screen_text(lines[i]) || (full ? lines[i].size() != 80 : lines[i].size() > 79)) return false;
        }
    }
    return true;
}

}  // namespace detail

// Both checks run at compile time, so any edit to the table that breaks moves, exit words, line
// counts or widths stops compilation with these messages.
static_assert(detail::map_is_sound(), "moves must reverse and exit texts must name exactly the moves");
static_assert(detail::rooms_fit_the_screen(), "room texts: line counts, widths, character set");

}  // namespace dk::world
