/*
 * Converts between bool and the stored number; a stored 2 reads as false even with a true
 * fallback.
 */
#include "shell/save/stored_flag.h"

#include "engine/device/device.h"

namespace wenla {

bool ReadFlag(std::string_view key, bool fallback) {
    return Device::Settings().GetInt(key, fallback ? 1 : 0) == 1;
}

void WriteFlag(std::string_view key, bool value) {
    Device::Settings().SetInt(key, value ? 1 : 0);
}

} // namespace wenla
