#include "engine/core/color.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"

#include <charconv>
#include <utility>

namespace wenla {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", White()},        {"black", Black()},        {"clear", Clear()},
        {"red", Rgb(0xFF0000)},    {"green", Rgb(0x008000)},  {"blue", Rgb(0x0000FF)},
        {"yellow", Rgb(0xFFFF00)}, {"orange", Rgb(0xFFA500)}, {"grey", Rgb(0x808080)},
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
