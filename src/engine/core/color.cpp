#include "engine/core/color.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"

#include <charconv>
#include <utility>

namespace wenla {

std::optional<Color> Color::Parse(std::string_view text) {
    // Red and grey are the ones that texts mark words with, so they are softened to sit beside the
    // drawings' rose and lilac rather than glare: a deep raspberry, and a grey with lilac in it.
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", White()},        {"black", Black()},        {"clear", Clear()},
        {"red", Rgb(0xCE2C55)},    {"green", Rgb(0x008000)},  {"blue", Rgb(0x0000FF)},
        {"yellow", Rgb(0xFFFF00)}, {"orange", Rgb(0xFFA500)}, {"grey", Rgb(0x8C7E9E)},
        {"cyan", Rgb(0x00FFFF)},   {"magenta", Rgb(0xFF00FF)}};
    for (const auto& [name, color] : kNamed) {
        if (name == text) {
            return color;
        }
    }
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return hasAlpha ? Rgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255) : Rgb(bits);
}

std::string Color::ToText() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return Format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace wenla
