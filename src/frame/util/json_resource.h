/// Reads a built-in JSON text as a described record.
#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/basic_assets.h"
#include "engine/types/json_record.h"
#include "engine/types/type_table.h"

namespace wenla {

/// None when the resource is missing or malformed.
template <class T>
std::optional<T> ReadJsonResource(std::string_view address) {
    const Ref<TextAsset> resource = Assets::Load<TextAsset>(address);
    return resource ? FromJson<T>(resource->text) : std::nullopt;
}

} // namespace wenla
