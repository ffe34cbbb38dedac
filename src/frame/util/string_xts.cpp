#include "frame/util/string_xts.h"

#include "engine/core/log.h"
#include "engine/core/maths.h"
#include "engine/device/device.h"
#include "engine/device/device_facts.h"

namespace wenla {

namespace {

int ToByte(float channel) {
    constexpr int kLargest = 255;
    return Clamp(RoundToInt(channel * kLargest), 0, kLargest);
}

} // namespace

void StringXts::LogEditor(std::string_view text) {
    if (Device::Facts().development) {
        Log::Info(text);
    }
}

std::string StringXts::Color(std::string_view text, wenla::Color color) {
    return Format("<color=#{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                  text);
}

} // namespace wenla
