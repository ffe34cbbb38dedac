/// Where documents and their files come from: the catalogue in the game, the sources in the baker.
#pragma once

#include "engine/core/value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

using Bytes = std::vector<std::uint8_t>;

/// A document is a map: a scene has `objects`, a data asset has `asset`, and any other is a template.
/// Each may have an `address`.
class AssetStore {
public:
    virtual ~AssetStore() = default;

    /// The id that an id or address stands for, whether or not its pack is on the device.
    virtual std::optional<std::string> IdOf(std::string_view key) const = 0;
    /// Null when it is not on the device. Its values carry their origins, against which relative
    /// references are resolved. It must stay valid until the load that asked for it has returned.
    virtual const Value* Document(std::string_view id) = 0;
    /// A file that a document names, such as a texture's pixels.
    virtual std::optional<Bytes> File(std::string_view name) = 0;
    /// All addresses that begin with `prefix`, sorted.
    virtual std::vector<std::string> Addresses(std::string_view prefix) const = 0;

    /// Told of each reference that needs `id` on the device, so that the baker can check packs.
    virtual void NoteDependency(const Origin& /*from*/, std::string_view /*id*/) {}
};

} // namespace wenla
