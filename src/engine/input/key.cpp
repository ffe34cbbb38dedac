/*
 * Finds a key by its name in any letter case. Single letters are worked out from the alphabet, and
 * all other names are looked up in a table that runs parallel to the enum.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace wenla {
namespace {

constexpr std::string_view kNamesFromEscape[] = {"escape",    "return", "keypadenter", "space", "tab",
                                                 "backspace", "delete", "left",        "right", "up",
                                                 "down",      "home",   "end"};
// Catches a missing or extra name, but not a wrong order, which must follow the enum from Escape
// on.
static_assert(static_cast<int>(Key::Escape) + std::size(kNamesFromEscape) == kKeyCount);

char Lower(char letter) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

} // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    if (name.size() == 1 && Lower(name[0]) >= 'a' && Lower(name[0]) <= 'z') {
        // For "c" this is A plus 2, which is C.
        return static_cast<Key>(static_cast<int>(Key::A) + Lower(name[0]) - 'a');
    }
    int key = static_cast<int>(Key::Escape);
    for (std::string_view known : kNamesFromEscape) {
        // Lengths must agree too, so "esc" does not match "escape".
        if (std::equal(name.begin(), name.end(), known.begin(), known.end(),
                       [](char given, char wanted) { return Lower(given) == wanted; })) {
            return static_cast<Key>(key);
        }
        ++key;
    }
    return std::nullopt;
}

} // namespace wenla
