/*
 * Builds the fixed field of tournament names: full names, nicknames, numbered guests and, at the
 * end, the player. The list is made on the first call and shared from then on. `Standings` makes
 * one entry for each name in this order and finds the player by name, so both the order and the
 * distinctness of the names matter.
 */
#include "engine/tournament/PlayerNames.h"

#include "engine/tournament/Standings.h"

namespace quellory {
namespace {

constexpr const char* FULL_NAMES[] = {
    "Ada Thorne",    "Bruno Vale",   "Celia Marsh",  "Dario Fenn",  "Edith Crowe",  "Farid Amari", "Greta Holm",
    "Hugo Brandt",   "Imani Okoro",  "Jonas Weir",   "Keiko Mori",  "Luca Ferro",   "Mabel Finch", "Nils Dahl",
    "Odile Roche",   "Pavel Novik",  "Quinn Harlow", "Rosa Ibarra", "Samir Nasser", "Tilda Frost", "Umar Rahim",
    "Vera Sokol",    "Wendell Pike", "Ximena Rojas", "Yusuf Demir", "Zelda Birch",  "Anton Kress", "Bianca Lupo",
    "Cyrus Wren",    "Delia Stroud", "Emeka Obi",    "Flora Quill", "Gideon Ashby", "Hana Sato",   "Ivo Petrov",
    "Juno Larkin",   "Kasper Lund",  "Leila Haddad", "Milo Garner", "Nadia Volk",   "Otis Reed",   "Petra Kovac",
    "Rafael Duarte", "Signe Berg",   "Tomas Silva",  "Una Doyle",   "Viggo Strand", "Willa Hart",  "Yara Costa",
    "Zane Mercer"};

constexpr const char* NICKNAMES[] = {
    "marlowe",  "pepper",  "juniper", "biscuit", "comet",     "dazzle",  "ember",   "fizz",    "gumdrop", "hazel",
    "indigo",   "jinx",    "kestrel", "lark",    "maple",     "nutmeg",  "onyx",    "pickle",  "quartz",  "rascal",
    "saffron",  "tinsel",  "umber",   "velvet",  "waffle",    "yarrow",  "zephyr",  "acorn",   "bramble", "cinder",
    "domino",   "echo",    "fable",   "ginger",  "hopscotch", "inkwell", "jasper",  "kiwi",    "lantern", "mango",
    "nimbus",   "otter",   "pebble",  "quiver",  "ripple",    "sprout",  "truffle", "upbeat",  "violet",  "willow",
    "yonder",   "zigzag",  "almond",  "button",  "clover",    "dimple",  "elfin",   "fennel",  "gadget",  "heron",
    "iris",     "jigsaw",  "kettle",  "lilac",   "mosaic",    "noodle",  "olive",   "parsnip", "quokka",  "raven",
    "sorrel",   "thimble", "tulip",   "vesper",  "walnut",    "wombat",  "zinnia",  "apricot", "badger",  "cobalt",
    "dumpling", "falcon",  "flint",   "garnet",  "harbour",   "ivory",   "jubilee", "koala",   "lemon",   "meadow",
    "nickel",   "orbit",   "plum",    "puffin",  "rhubarb",   "sable",   "tango",   "toffee",  "topaz",   "wicket",
    "winter",   "zest"};

// Fills the list up to 250: 50 full names, 102 nicknames, 97 guests and the player. A name added
// above needs one guest fewer here.
constexpr int NUMBERED_GUESTS = 97;

std::vector<std::string> allNames() {
    std::vector<std::string> names(std::begin(FULL_NAMES), std::end(FULL_NAMES));
    names.insert(names.end(), std::begin(NICKNAMES), std::end(NICKNAMES));
    for (int guest = 1; guest <= NUMBERED_GUESTS; ++guest) {
        names.push_back(std::to_string(guest) + "guest");
    }
    // Ranks are counted from the end, so the player holds rank 1 until the entries are reordered.
    // The same name must not occur earlier: the search for the player stops at the first match,
    // and raising the opponents skips every entry of that name.
    names.emplace_back(Standings::PLAYER);
    return names;
}

} // namespace

const std::vector<std::string>& nameOfPlayer() {
    // A local static is built once, even if several threads call at the same time, so later calls
    // return the same list without copying it.
    static const std::vector<std::string> names = allNames();
    return names;
}

} // namespace quellory
