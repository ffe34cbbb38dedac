/// Reads the tags that a text may hold: `<color=#F2599A>`, `<color=grey>`, `<size=30>` and `<size=120%>`,
/// each with its closing tag, and `<icon=coin>`. Anything else between angle brackets is ordinary text.
#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

/// One letter, blank or icon of a text, with the tags that apply to it.
struct StyledCharacter {
    static constexpr int kNoIcon = -1;

    char32_t code = 0;
    /// An index into the icon names that `ReadMarkup` was given.
    int icon = kNoIcon;
    /// Relative to the text's own size.
    float scale = 1;
    std::optional<Color> color;
    /// How many characters of the source, tags included, must be kept to show everything before this one.
    int sourceOffset = 0;
};

/// An icon whose name is a single character also stands in for that character wherever it appears.
std::vector<StyledCharacter> ReadMarkup(std::u32string_view source, float textSize,
                                        const std::vector<std::string>& iconNames = {});

/// Every character as it stands, tags too.
std::vector<StyledCharacter> ReadPlainText(std::u32string_view source);

} // namespace wenla
