/*
 * Turns the text or numbers that content writes into anchors, spots and margins, and back into
 * lists of numbers. The codec templates pick a `Parse` or `ToValue` overload by type. A spot is
 * read as anchors first, so it shares their names and number forms.
 */
#include "engine/ui/placement.h"

#include "engine/core/text_tools.h"
#include "engine/core/value.h"

namespace wenla {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr NamedAnchors kNamedAnchors[] = {
    {"top-left", Anchors::At({0, 1})},     {"top", Anchors::At({0.5f, 1})},
    {"top-right", Anchors::At({1, 1})},    {"left", Anchors::At({0, 0.5f})},
    {"center", Anchors::At({0.5f, 0.5f})}, {"right", Anchors::At({1, 0.5f})},
    {"bottom-left", Anchors::At({0, 0})},  {"bottom", Anchors::At({0.5f, 0})},
    {"bottom-right", Anchors::At({1, 0})}, {"fill", Anchors::Fill()},
    {"top-edge", {{0, 1}, {1, 1}}},        {"bottom-edge", {{0, 0}, {1, 0}}},
    {"left-edge", {{0, 0}, {0, 1}}},       {"right-edge", {{1, 0}, {1, 1}}},
    {"row", {{0, 0.5f}, {1, 0.5f}}},       {"column", {{0.5f, 0}, {0.5f, 1}}},
};

Anchors AnchorsNamed(const Value& value) {
    const std::string name = value.AsText();
    std::vector<std::string> known;
    for (const NamedAnchors& named : kNamedAnchors) {
        if (named.name == name) {
            return named.anchors;
        }
        known.emplace_back(named.name);
    }
    // Reached only when no name matched, so `known` holds the whole table by now. Nothing is
    // returned after it: the function relies on `Fail` not coming back.
    value.Fail("unknown place '" + name + "'" + Suggestion(name, known));
}

std::vector<float> NumbersOf(const Value& value) {
    if (value.IsNumber()) {
        return {value.AsFloat()};
    }
    std::vector<float> numbers;
    for (const Value& item : value.Items()) {
        numbers.push_back(item.AsFloat());
    }
    return numbers;
}

void Parse(const Value& value, Anchors& anchors) {
    if (value.IsText()) {
        anchors = AnchorsNamed(value);
        return;
    }
    const std::vector<float> n = NumbersOf(value);
    if (n.size() != 2 && n.size() != 4) {
        value.Fail("expected the name of a place, or two or four fractions");
    }
    // The last two numbers are the maximum. With only two given they are also the first two, so
    // [0, 1] becomes a single point.
    anchors = {{n[0], n[1]}, {n[n.size() - 2], n[n.size() - 1]}};
}

void Parse(const Value& value, Spot& spot) {
    Anchors anchors;
    Parse(value, anchors);
    // Rejects names that stretch, such as 'fill', but lets [0, 1, 0, 1] through, since both its
    // corners agree.
    if (anchors.min != anchors.max) {
        value.Fail("expected a single point, such as 'top-left' or [0, 1]");
    }
    spot.fraction = anchors.min;
}

void Parse(const Value& value, Margins& margins) {
    const std::vector<float> n = NumbersOf(value);
    if (n.size() != 1 && n.size() != 2 && n.size() != 4) {
        value.Fail("expected one, two or four margins");
    }
    // The remainder repeats a short list: [8] fills all four sides, and [8, 4] gives left 8, top
    // 4, right 8, bottom 4.
    margins = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
}

// Names are not kept: 'top-left' is written as [0, 1, 0, 1], which reads back as the same anchors.
Value ToValue(const Anchors& anchors) {
    return Value::List({anchors.min.x, anchors.min.y, anchors.max.x, anchors.max.y});
}

Value ToValue(const Spot& spot) {
    return Value::List({spot.fraction.x, spot.fraction.y});
}

Value ToValue(const Margins& margins) {
    return Value::List({margins.left, margins.top, margins.right, margins.bottom});
}

} // namespace

template <class T>
void PlacementCodec<T>::Read(const Value& value, T& target, ReadContext&) {
    Parse(value, target);
}

template <class T>
Value PlacementCodec<T>::Write(const T& source, WriteStyle) {
    return ToValue(source);
}

// The template bodies are visible only in this source, so a further type needs its own line here
// to link.
template struct PlacementCodec<Spot>;
template struct PlacementCodec<Anchors>;
template struct PlacementCodec<Margins>;

} // namespace wenla
