/*
 * Keeps one list of layer names for the program and turns names into indices and masks, and back.
 * An index is a place in that list, so names are only appended and never moved.
 */
#include "engine/scene/layer.h"

#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/text_tools.h"

namespace wenla {

namespace {

// LayerMask has one bit for each layer, and 32 bits.
constexpr int kMostLayers = 32;

std::vector<std::string>& Names() {
    // A default Layer has index 0, so "Default" must stay first.
    static std::vector<std::string> names{"Default", "UI"};
    return names;
}

} // namespace

Layer Layer::Named(std::string_view name) {
    Layer layer;
    layer.index_ = IndexOf(Names(), name);
    if (layer.index_ < 0) {
        throw std::logic_error(Format("there is no layer '{}'", name));
    }
    return layer;
}

void Layer::Declare(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (Contains(Names(), name)) {
            continue;
        }
        if (Count(Names()) == kMostLayers) {
            throw std::logic_error("too many layers");
        }
        Names().emplace_back(name);
    }
}

std::string Layer::ToText() const {
    return Names()[index_];
}

void Codec<Layer>::Read(const Value& value, Layer& target, ReadContext&) {
    // Checked here so that the failure lists the choices; `Named` would say less.
    if (!Contains(Names(), value.AsText())) {
        value.Fail(Format("'{}' is not one of the layers {}", value.AsText(), Join(Names(), ", ")));
    }
    target = Layer::Named(value.AsText());
}

Value Codec<Layer>::Write(Layer source, WriteStyle) {
    return source.ToText();
}

void Codec<LayerMask>::Read(const Value& value, LayerMask& target, ReadContext& context) {
    const bool excludes = value.IsMap();
    const Value& listed = excludes ? value.At("except") : value;
    // "UI" has index 1, so the list [UI] gives 0 | 2 = 2, and {except: [UI]} gives every bit but
    // 2. An empty list gives no layer.
    target = excludes ? LayerMask() : LayerMask::None();
    for (const Value& name : listed.IsList() ? listed.Items() : std::vector{listed}) {
        Layer layer;
        Codec<Layer>::Read(name, layer, context);
        target = excludes ? target.Without(layer) : target.With(layer);
    }
}

Value Codec<LayerMask>::Write(LayerMask source, WriteStyle) {
    // Written as a plain list of declared names, whichever form was read.
    Value list = Value::List();
    for (const std::string& name : Names()) {
        if (source.Has(Layer::Named(name))) {
            list.Items().emplace_back(name);
        }
    }
    return list;
}

} // namespace wenla
