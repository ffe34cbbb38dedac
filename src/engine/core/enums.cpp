/*
 * Rebuilds an enumeration's names and values from the text of its declaration, and looks them up
 * in declaration order.
 */
#include "engine/core/enums.h"

#include "engine/core/text_tools.h"

namespace wenla {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& member : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(member, '=');
        if (sides.size() > 1) {
            // Numbering goes on from an explicit value, as in the language itself: "Sunny, Rainy =
            // 10, Snowy" gives 0, 10 and 11.
            next = ParseInt(sides[1]).value();
        }
        if (const std::string_view name = Trim(sides[0]); !name.empty()) {
            members_.push_back({std::string(name), next++});
        }
    }
}

// If members share a value, the one declared first gives the name.
std::string EnumTable::NameOf(int value) const {
    for (const Member& member : members_) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Member& member : members_) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

} // namespace wenla
