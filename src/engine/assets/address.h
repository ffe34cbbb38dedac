/// A field that names an asset without loading it.
#pragma once

#include "engine/types/field_kind.h"

#include <string>

namespace wenla {

/// The baker checks that it exists and is a `T`. Its pack may still have to be downloaded.
template <class T>
struct Address {
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const Address&) const = default;
};

/// Stands for a scene in an `Address`.
class SceneDocument final : public Object {};
using SceneAddress = Address<SceneDocument>;

template <class T>
struct Codec;
template <class T>
const RefTarget& TargetOf();

template <class T>
struct Codec<Address<T>> {
    static void Read(const Value& value, Address<T>& target, ReadContext& context) {
        target.key = context.ResolveAddress(value, TargetOf<T>());
    }
    static Value Write(const Address<T>& source, WriteStyle) { return source.key; }
};

} // namespace wenla
