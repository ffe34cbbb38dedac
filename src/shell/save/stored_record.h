/// Described records in the stored settings, kept as JSON.
#pragma once

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/types/json_record.h"

namespace wenla {

/// None for an empty text; a malformed one is logged and counts as none too.
template <class T>
std::optional<T> ReadRecord(std::string_view key) {
    const std::string text = Device::Settings().GetText(key);
    if (text.empty()) {
        return std::nullopt;
    }
    std::optional<T> record = FromJson<T>(text);
    if (!record) {
        Log::Warning("The saved record {} is malformed and is ignored", key);
    }
    return record;
}

template <class T>
void WriteRecord(std::string_view key, const T& record) {
    Device::Settings().SetText(key, ToJson(record));
}

} // namespace wenla
