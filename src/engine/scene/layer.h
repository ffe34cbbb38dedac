/// Layers say which cameras draw an object and which queries find it.
#pragma once

#include "engine/types/field_kind.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wenla {

class Layer {
public:
    /// "Default".
    Layer() = default;
    static Layer Ui() { return Named("UI"); }
    /// Throws for a name that was not declared.
    static Layer Named(std::string_view name);
    /// The game declares its layers with its types, so that a misspelt one fails the bake.
    static void Declare(std::initializer_list<std::string_view> names);

    std::string ToText() const;
    bool operator==(const Layer&) const = default;

private:
    friend class LayerMask;
    int index_ = 0;
};

class LayerMask {
public:
    /// Every layer.
    LayerMask() = default;
    LayerMask(Layer layer) : bits_(1u << layer.index_) {}
    static LayerMask None() { return LayerMask(0u); }

    bool Has(Layer layer) const { return (bits_ & LayerMask(layer).bits_) != 0; }
    LayerMask With(Layer layer) const { return LayerMask(bits_ | LayerMask(layer).bits_); }
    LayerMask Without(Layer layer) const { return LayerMask(bits_ & ~LayerMask(layer).bits_); }
    bool operator==(const LayerMask&) const = default;

private:
    explicit LayerMask(std::uint32_t bits) : bits_(bits) {}
    std::uint32_t bits_ = ~0u;
};

template <class T>
struct Codec;

template <>
struct Codec<Layer> {
    static void Read(const Value& value, Layer& target, ReadContext& context);
    static Value Write(Layer source, WriteStyle style);
};

/// A layer's name, a list of them, or `{except: [...]}`.
template <>
struct Codec<LayerMask> {
    static void Read(const Value& value, LayerMask& target, ReadContext& context);
    static Value Write(LayerMask source, WriteStyle style);
};

} // namespace wenla
