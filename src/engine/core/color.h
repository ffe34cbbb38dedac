/// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wenla {

// Opaque white unless told otherwise. The arithmetic does not clamp, so a sum or difference can
// leave the range from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From 0xRRGGBB.
    static constexpr Color Rgb(std::uint32_t rgb) {
        // The shift binds tighter than the mask, so each channel is moved down and then cut to one
        // byte; bits above the lowest 24 are ignored.
        return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
                static_cast<float>(rgb & 0xFF) / 255, 1};
    }
    /// "#RRGGBB", "#RRGGBBAA" or a plain name such as "white".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// "#RRGGBBAA".
    std::string ToText() const;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well: White() * 0.5f is a half-transparent grey. Follow it with WithAlpha
    // to darken a colour and keep it opaque.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

} // namespace wenla
