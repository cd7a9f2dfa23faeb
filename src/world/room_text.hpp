/*
 * Holds the fixed text of all 53 rooms as a constexpr table of string views, each a title plus up
 * to five description lines. Every view points into a string literal, which has static storage, so
 * the table needs no setup and stays valid for the whole program. Each description line begins
 * with four spaces, so the indent is stored rather than added. The curly quotes and em dash are
 * bytes beyond printable ASCII that is_screen_text accepts, and they are written as separate
 * hex-escape literals joined to their neighbours.
 */
#pragma once
// Titles and description lines of the 53 rooms, indexed by room number - 1.
// Speech uses the screen's curly quotes (0x93, 0x94); room 1 holds one em dash (0x97).
#include <array>
#include <string_view>

namespace dk::world {

// One room's text. Only its position in room_texts ties it to a room number.
struct RoomText {
    // Kept byte for byte as stored; the screen prints each byte as one glyph, so any spaces here
    // take up columns too.
    std::string_view title;                  // as shown on the title line
    // Filled from the front. A room with fewer lines leaves the remaining entries
    // value-initialised to empty views, so an empty entry marks where its description ends. Room
    // 23 fills all five.
    std::array<std::string_view, 5> lines;   // description lines; unused entries empty
};

// The double braces initialise the std::array and the plain array inside it. Each special byte is
// its own literal, as in the "\x93" "At last you come, priest!" of room 53. Written as one
// literal, the escape would also take the hex digit A and form 0x93A, too large for a single byte.
// The size 53 is written out here, while exit_texts is sized by adventure::room_count. The two
// must agree for a room number to find both its text and its exits.
inline constexpr std::array<RoomText, 53> room_texts = {{
    // 1
    {"The Foreboding Gate ",
      {"    Rusted iron gates loom before you, their bars bent like grasping fingers.",
       "    Beyond them the manor's garden lies choked and overgrown, a tangle of thorn",
       "    and dead ivy. A cold wind stirs, and the gates creak and sway on old hinges",
       "    as if beckoning you in" "\x97" "or warning you away."}},
    // 2
    {"The Overgrown Courtyard",
      {"    Weeds and brambles have swallowed the courtyard, clawing at your robes.",
       "    At its heart a cracked fountain stands dry and silent, its basin full of",
       "    dead leaves, and over everything falls the manor's long, looming shadow."}},
    // 3
    {"The Decaying Foyer",
      {"    You stand in the manor's entrance hall. High above, a dulled chandelier",
       "    hangs by a fraying chain, swaying precariously in the still air. Dust lies",
       "    thick on every surface, and your lantern picks out a trail of footprints",
       "    in it that ends abruptly at the foot of the stairs."}},
    // 4
    {"The Echoing Hallway",
      {"    A corridor stretches on and on, its wallpaper peeling in long grey strips.",
       "    Portraits line the walls, and their painted eyes follow you as you pass.",
       "    Footsteps echo all around you, though no one walks here but yourself."}},
    // 5
    {"The Flickering Drawing Room",
      {"    Once lavish, this room is lit only by a dim fire that never seems to die.",
       "    Cobwebs shroud the velvet chairs like burial cloths, and a grand piano",
       "    sits beneath a grey blanket of dust. As you watch, a single low note",
       "    sounds from its keys, though no hand touches them."}},
    // 6
    {"The Abandoned Kitchen",
      {"    The stench of decay hangs heavy in this kitchen, thick enough to taste.",
       "    Grimy pans dangle from rusted hooks, and mouldy food rots on the long table.",
       "    With a slow creak the door of an old iron oven swings open onto darkness."}},
    // 7
    {"The Haunted Dinging Hall",
      {"    A long dining table rots beneath a banquet that was never eaten, set with",
       "    cracked plates and tarnished silver. As you step closer, a goblet at the",
       "    head of the table tips over by itself, spilling nothing but dust."}},
    // 8
    {"The Whispering Library",
      {"    Shelves of ancient books rise to the ceiling, their spines worn illegible.",
       "    Whispers rise from the empty corners, too soft to make out, yet never still.",
       "    On a reading stand lies an open book whose words shift as you look at them."}},
    // 9
    {"The Shattered Conservatory",
      {"    Moonlight spills through the shattered glass roof onto rows of dead plants.",
       "    Withered vines creep across the tiles and curl tightly around a rusted",
       "    birdcage, as if whatever it once held had been strangled long ago."}},
    // 10
    {"The Creaking Nursery",
      {"    A rocking chair creaks back and forth by itself in the corner. Broken toys",
       "    lie scattered across the floor, and from a decaying crib a one-eyed doll",
       "    smiles up at you with a smile that is far too wide."}},
    // 11
    {"The Lurking Cellar",
      {"    The cellar is cold and damp, the air heavy with the smell of wet stone.",
       "    Barrels and crates are stacked to the ceiling, some leaking dark stains.",
       "    From the shadows behind them comes a faint, persistent scratching."}},
    // 12
    {"The Webbed Staircase",
      {"    A grand staircase twists upward and vanishes into darkness. Its banister",
       "    is thick with cobwebs that cling to your fingers, and every step groans",
       "    and creaks beneath your weight as though in pain."}},
    // 13
    {"The Gloomy Gallery",
      {"    Faded portraits line the walls of this upper gallery, their colours dulled",
       "    by years of neglect. Whenever you look away, the figures in them seem to",
       "    shift: a hand moved here, a head turned there. A cold draught brushes your",
       "    neck, though every window is sealed shut."}},
    // 14
    {"The Forgotten Bedroom",
      {"    A canopy bed rots in the middle of the room, its curtains hanging in rags.",
       "    Against the wall stands a tall mirror, cracked and fogged with grime, and",
       "    deep within its clouded glass something moves."}},
    // 15
    {"The Enigmatic Study",
      {"    Strange artefacts crowd the shelves of this study. The desk is buried in",
       "    old maps and cryptic notes written in a spidery hand, and from atop a",
       "    bookcase a stuffed owl watches you with eyes that glow in the dark."}},
    // 16
    {"The Hidden Chapel",
      {"    A small chapel lies forgotten here, its pews broken and overturned. The",
       "    stone altar is stained a deep rust brown. An oppressive presence fills",
       "    the air, pressing on your chest, and your cross feels heavy in your hand."}},
    // 17
    {"The Moonlit Balcony",
      {"    You step onto a crumbling balcony overlooking the moonlit garden below.",
       "    Faint whispers rise from the tangled hedges on the cold night air, and",
       "    you cannot shake the feeling that something down there is watching you."}},
    // 18
    {"The Crypt Keeper's Chamber",
      {"    This cold, hidden room is carved from bare stone. Grim figures of skulls",
       "    and weeping angels cover the walls, and in the centre sits a wooden chest",
       "    bound in iron, tightly locked against all who would open it."}},
    // 19
    {"The Spirit's Attic",
      {"    Furniture shrouded in white sheets forms a maze beneath the sloping roof.",
       "    Somewhere in the distance, children's laughter echoes and fades. In a",
       "    corner lies a broken dollhouse, its tiny doors hanging open."}},
    // 20
    {"The Cursed Ballroom",
      {"    The great ballroom stands silent and empty. Above you a chandelier sways",
       "    gently, though no breeze stirs. In the tall mirrors you glimpse dancers",
       "    from a ball that ended long ago, whirling in gowns of another age, and",
       "    a faint waltz plays from somewhere you cannot find."}},
    // 21
    {"The Ghastly Parlor",
      {"    At a small tea table sits a ghostly figure dressed in tattered silks.",
       "    Again and again it raises its cup, yet the cup never reaches its mouth.",
       "    At last it lowers the cup and turns to you, its eyes so full of sorrow",
       "    that you feel the weight of it settle upon your own heart."}},
    // 22
    {"The Portrait Gallery",
      {"    This narrow gallery is lined with portraits whose subjects are frozen in",
       "    silent screams. An eerie hum fills the air, and the smell of unlit candles",
       "    hangs about you. At the far end of the gallery one frame hangs loose,",
       "    slightly crooked upon the wall."}},
    // 23
    {"Behind the Portrait",
      {"    Behind the loose portrait lies a hidden alcove, barely wide enough for you.",
       "    On its back wall hangs a painting of a pale woman in a grey gown. As your",
       "    lantern light falls upon her, she moves, pressing her hands to the canvas.",
       "    " "\x93" "Help me, Father! I have been trapped in here for so long!" "\x94" " she cries.",
       "    Her voice fades, and the painting is still once more."}},
    // 24
    {"The Mourning Chamber",
      {"    A yellowed wedding gown lies draped over a decaying armchair. A ghostly",
       "    bride paces the room, wringing her hands, then suddenly stops. Slowly she",
       "    turns to you, and her face splits into a wide, terrible grin."}},
    // 25
    {"The Spectral Workshop",
      {"    Broken tools litter the benches and floor of this dusty workshop. At the",
       "    anvil a phantom blacksmith swings his hammer, striking sparks of pale fire,",
       "    and between each ringing blow you hear him sob."}},
    // 26
    {"The Wailing Nursery",
      {"    A translucent child sits weeping among broken toys, its face in its hands.",
       "    As you approach, its cries grow louder and louder, swelling into a scream",
       "    so piercing that the walls themselves shake around you."}},
    // 27
    {"The Phantom Stairwell",
      {"    An endless spiral stair winds around you, up and down beyond all sight.",
       "    A spectral woman rushes past, reliving her last moments again and again.",
       "    She clutches at the railing and screams, " "\x93" "No, please! Not the stairs, not",
       "    again!" "\x94" " Then she falls and is gone, only to appear once more above you."}},
    // 28
    {"The Frozen Conservatory",
      {"    Frost covers every pane of this conservatory, and your breath hangs in the",
       "    air before you. A ghostly gardener moves among the dead plants, tending",
       "    them with care as though they might yet bloom. When he sees you, he fades",
       "    away into a swirl of icy mist."}},
    // 29
    {"The Shrieking Ballroom",
      {"    Ghostly dancers glide across the floor, laughing as they whirl and spin.",
       "    Then they notice you. Their laughter twists into piercing screams, and",
       "    in a blink every one of them has vanished."}},
    // 30
    {"The Choking Hallway",
      {"    The air in this hallway is thick and suffocating, and every breath burns.",
       "    Black smoke curls along the ceiling, gathering into the shape of a woman",
       "    wreathed in flames, screaming without a sound as she burns."}},
    // 31
    {"The Hanged Soldier's Study",
      {"    War journals lie open on the desk, their pages stained with ink and blood.",
       "    Old campaign maps cover the walls. From a beam in the ceiling hangs the",
       "    ghost of a soldier in a torn uniform, swaying gently on his rope. He",
       "    raises one hand and points an accusing finger straight at you."}},
    // 32
    {"The Whispering Pantry",
      {"    Shelves of jars line the pantry, their contents rotted to black sludge.",
       "    Behind the glass of one jar a ghostly face presses close, its lips moving.",
       "    It pleads in a thin, faint voice, " "\x93" "Let me out... please, let me out!" "\x94"}},
    // 33
    {"The Screaming Mirrors",
      {"    Tarnished mirrors cover every wall of this room, from floor to ceiling.",
       "    You step before one and look, but your own reflection is nowhere to be",
       "    seen. Instead, ghostly figures press against the glass from within, their",
       "    mouths stretched wide in endless, silent screams."}},
    // 34
    {"The Howling Corridor",
      {"    A howling wind tears through this corridor, carrying the voices of the",
       "    damned. From the shadows a spectral dog bounds toward you, barking",
       "    savagely, and vanishes just before it reaches you."}},
    // 35
    {"The Ghostly Chapel",
      {"    Rows of cracked pews face a broken altar in this cold chapel. Before the",
       "    altar kneels a robed figure, deep in silent prayer. As you raise your",
       "    cross, it slowly turns toward you, and beneath its hood you see only a",
       "    void where its face should be."}},
    // 36
    {"The Shadowed Attic",
      {"    A lantern hangs from a beam, lighting an attic where ghostly children flit",
       "    among the rafters like moths. One of them pauses beside you, smiling.",
       "    It whispers, " "\x93" "Come and play with us. You can stay here forever." "\x94"}},
    // 37
    {"The Beckoning Basement",
      {"    Whispers fill this damp basement, rising and falling like breathing. In",
       "    the gloom a ghostly figure raises a pale hand and beckons you closer.",
       "    Before you can take a step it vanishes, leaving behind deep claw marks",
       "    gouged into the stone floor."}},
    // 38
    {"The Torturer's Chamber",
      {"    Rusted chains and cruel devices of torture fill this chamber. A ghostly",
       "    executioner looms over the block, raising his axe high above his head,",
       "    but the blow never falls; he holds it there, waiting, forever."}},
    // 39
    {"The Binding Room",
      {"    Candles burn in a circle around a pentagram scorched into the floor.",
       "    Within its lines a spectral figure writhes and twists, bound tightly in",
       "    chains of pale ethereal light that it can never break."}},
    // 40
    {"The Endless Void",
      {"    This room has no walls, no ceiling, no end at all, only darkness that",
       "    stretches on forever. Out of it ghostly forms slowly rise, their long",
       "    pale arms reaching for you."}},
    // 41
    {"The Specter's Library",
      {"    Towering shelves vanish into the gloom of this silent library. At a desk",
       "    sits a ghostly scholar, writing without pause on a scroll that never ends.",
       "    He does not look up, but as you draw near his quill stops, and he whispers,",
       "    " "\x93" "The book you seek lies here. Take it to the Final Chamber and read it." "\x94"}},
    // 42
    {"The Phantom Kitchen",
      {"    Pots and pans hang from the ceiling, swaying and clanging on their hooks.",
       "    A spectral cook in a bloody apron turns from the stove, cleaver in hand.",
       "    She shrieks, " "\x93" "Get out of my kitchen, or you'll end up in the pot!" "\x94",
       "    Her scream rings in your ears long after she has faded from sight."}},
    // 43
    {"The Grieving Garden",
      {"    Nothing lives in this garden anymore; every bush and flower is dead and",
       "    grey. Beside a shattered fountain kneels a ghostly woman, clutching a",
       "    bouquet of rotted roses to her chest. She rocks back and forth, and her",
       "    wailing rises into the night until you must cover your ears."}},
    // 44
    {"The Cursed Observatory",
      {"    A great brass telescope points up through a shattered skylight, where",
       "    ghostly constellations wheel across a sky that is not your own. Beside it",
       "    an astronomer mutters to himself, " "\x93" "The stars are wrong, all wrong... they",
       "    come closer every night." "\x94" " He never once looks away from the lens."}},
    // 45
    {"The Bloodstained Ballroom",
      {"    A deep red light bathes this ballroom, staining the floor like blood.",
       "    Ghostly dancers twist and turn, bending their bodies in ways no living",
       "    body could bend. On a dais a spectral conductor leads them, and though",
       "    the music plays on, his hollow eyes stare only at you."}},
    // 46
    {"The Forgotten Crypt",
      {"    Empty coffins line the walls of this crypt, their lids pushed aside, and",
       "    a sickly green glow seeps up from the floor. A ghostly child sits on one,",
       "    hugging a ragged doll. " "\x93" "Have you seen my mother? She said she would come",
       "    back for me," "\x94" " she asks, and hugs the doll tighter as she waits."}},
    // 47
    {"The Harrowing Corridor",
      {"    Bloody handprints smear the walls and floor of this long, narrow corridor.",
       "    A ghostly figure drags itself along the boards, inch by painful inch.",
       "    It lifts its head toward you, its lips mouthing words you cannot hear."}},
    // 48
    {"The Writhing Vault",
      {"    Heavy chains hang from the vaulted ceiling and lie coiled on the floor.",
       "    Ghostly shapes writhe within the gloom, straining against bonds that you",
       "    cannot see. Their screams begin as faint moans but grow louder with every",
       "    moment you remain, until the very stones seem to shudder."}},
    // 49
    {"The Portrait Chamber",
      {"    Portraits of long dead nobles stare down from every wall of this chamber.",
       "    The eyes of one stern man follow you wherever you move in the room.",
       "    His painted lips part, and a cold voice speaks, " "\x93" "You should not be here." "\x94"}},
    // 50
    {"The Sinister Stairwell",
      {"    A crumbling stair spirals down into the depths, its steps cracked and worn.",
       "    Halfway along, a ghostly figure blocks your way, its arms spread wide.",
       "    It warns you, " "\x93" "Turn back, priest. What waits below cannot be cast out." "\x94",
       "    Then it fades, and only the chill of its presence remains."}},
    // 51
    {"The Hall of Echoes",
      {"    The walls of this hallway ripple like water as you pass between them.",
       "    Countless whispers echo around you, swelling together into one phrase:",
       "    " "\x93" "You will never leave this place. You will never leave. You will never",
       "    leave..." "\x94" " The words repeat until your own thoughts are drowned out."}},
    // 52
    {"The Endless Well",
      {"    A deep stone well opens in the floor, its bottom lost in endless darkness.",
       "    Ghostly faces rise from its depths, pale and hungry, drifting toward you.",
       "    A hollow voice urges from below, " "\x93" "Jump, priest. Join us down here." "\x94"}},
    // 53
    {"The Final Chamber",
      {"    Ectoplasm drips from the vaulted ceiling of this vast hall and pools below.",
       "    A towering ghost looms over you, its shape shifting with every breath.",
       "    It roars, " "\x93" "At last you come, priest!" "\x94" " and hisses, " "\x93" "Your faith is weak." "\x94"}},
}};

}  // namespace dk::world
