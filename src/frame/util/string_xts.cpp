/*
 * Wraps label text in a colour tag; the logging calls do nothing.
 */
#include "frame/util/string_xts.h"

#include "engine/core/format.h"
#include "engine/core/maths.h"

namespace wenla {

namespace {

// Turns 0.2 into 51. A channel of 1.5 is held at 255, as a larger number would need a third hex
// digit and spoil the tag.
int ToByte(float channel) {
    constexpr int kLargest = 255;
    return Clamp(RoundToInt(channel * kLargest), 0, kLargest);
}

} // namespace

void StringXts::LogEditor(std::string_view) {}

void StringXts::LogEditor(std::string_view, wenla::Color) {}

std::string StringXts::Color(std::string_view text, wenla::Color color) {
    const std::string hex = Format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return Format("<color=#{0}>{1}</color>", hex, text);
}

} // namespace wenla
