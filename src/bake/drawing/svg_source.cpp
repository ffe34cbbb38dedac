/*
 * Parses a drawing once, indexes its ids, styles, sprites and shapes, and then cuts out single
 * sprites as separate documents. Structural mistakes are reported with their line numbers while
 * loading. Ids are indexed before references are checked, since an element may refer to one
 * further down. Isolating a sprite works on a fresh document and only reads the index, following
 * references until nothing new turns up.
 */
#include "bake/drawing/svg_source.h"

#include "bake/bake_step.h"
#include "bake/drawing/svg_geometry.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <sstream>
#include <unordered_set>

namespace wenla {
namespace {

bool HasClass(pugi::xml_node element, std::string_view name) {
    const std::string_view classes = element.attribute("class").value();
    // The plain search is a cheap first test. Padding both sides with spaces then demands a whole
    // word, so "sprites" does not count as "sprite".
    return classes.find(name) != std::string_view::npos &&
           fmt::format(" {} ", classes).find(fmt::format(" {} ", name)) != std::string::npos;
}

bool IsSprite(pugi::xml_node element) {
    return HasClass(element, "sprite");
}

bool IsShape(pugi::xml_node element) {
    return HasClass(element, "shape");
}

bool IsSnakeCase(std::string_view id) {
    return !id.empty() &&
           id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string_view::npos;
}

bool IsLink(pugi::xml_attribute attribute) {
    const std::string_view name = attribute.name();
    return name == "href" || name == "xlink:href";
}

// Visits parents before their children and passes over text and comments.
template <typename Visit>
void ForEachElement(pugi::xml_node element, const Visit& visit) {
    if (element.type() == pugi::node_element) {
        visit(element);
        for (const pugi::xml_node child : element.children()) {
            ForEachElement(child, visit);
        }
    }
}

void AppendUrlIds(std::string_view text, std::vector<std::string_view>& ids) {
    for (std::size_t at = text.find("url("); at != std::string_view::npos; at = text.find("url(", at + 1)) {
        const std::size_t hash = text.find('#', at);
        // The '#' must come before the closing bracket, so a url without one is passed over. The
        // id ends at a bracket or quote: "url('#glow')" gives glow. The results are views into the
        // given text.
        if (hash < text.find(')', at)) {
            ids.push_back(text.substr(hash + 1, text.find_first_of(")'\"", hash) - hash - 1));
        }
    }
}

/// The ids that the element itself, not its children, refers to.
std::vector<std::string_view> ReferencesOf(pugi::xml_node element) {
    std::vector<std::string_view> ids;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        if (!IsLink(attribute)) {
            AppendUrlIds(value, ids);
        } else if (value.starts_with('#')) {
            ids.push_back(value.substr(1));
        }
    }
    // Covers rules inside a style element, whose text can hold url references as well.
    AppendUrlIds(element.child_value(), ids);
    return ids;
}

/// A copy without children, and shown: hiding a sprite or what holds it is only for previews.
pugi::xml_node AppendShownShell(pugi::xml_node parent, pugi::xml_node element) {
    pugi::xml_node shell = parent.append_child(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        shell.append_copy(attribute);
    }
    shell.remove_attribute("display");
    return shell;
}

template <typename Unwanted>
void RemoveBelow(pugi::xml_node element, const Unwanted& unwanted) {
    for (pugi::xml_node child = element.first_child(); child;) {
        // The next sibling is fetched first because a removed node can no longer be asked for it.
        // The starting element itself is never tested, so a sprite can be cleared of nested
        // sprites without losing itself.
        const pugi::xml_node next = child.next_sibling();
        if (unwanted(child)) {
            element.remove_child(child);
        } else {
            RemoveBelow(child, unwanted);
        }
        child = next;
    }
}

double BlurReachOf(pugi::xml_node element) {
    constexpr double kDeviationsSeen = 3;
    double deviation = 0;
    // The attribute may hold one deviation or one for each axis, and the larger counts: "2 4"
    // gives a reach of 12. Elements without it give 0.
    for (const double number : ParseSvgNumbers(element.attribute("stdDeviation").value())) {
        deviation = std::max(deviation, number);
    }
    return deviation * kDeviationsSeen;
}

} // namespace

SvgSource::SvgSource(std::string_view text, BakeOutput& output) : text_(text) {
    // The parser works on its own copy, while the original text is kept to turn offsets into line
    // numbers.
    const pugi::xml_parse_result parsed = document_.load_buffer(text.data(), text.size());
    if (!parsed) {
        output.AddError(LineAt(parsed.offset), fmt::format("not well-formed XML: {}", parsed.description()));
        return;
    }
    ReadViewBox(output);
    ForEachElement(Root(), [&](pugi::xml_node element) { Index(element, output); });
    CheckReferences(output);
    if (sprites_.empty()) {
        sprites_.push_back(Root());
    }
}

int SvgSource::LineAt(std::ptrdiff_t offset) const {
    const std::string_view before =
        text_.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

void SvgSource::ReadViewBox(BakeOutput& output) {
    output.Attempt(LineOf(Root()), [&] {
        const std::vector<double> box = ParseSvgNumbers(Root().attribute("viewBox").value());
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) {
            throw std::invalid_argument("a drawing needs a viewBox of left, top, width and height");
        }
        // Both are set only after the checks, so a bad viewBox leaves the size at zero.
        topLeft_ = {box[0], box[1]};
        size_ = {box[2], box[3]};
    });
}

void SvgSource::Index(pugi::xml_node element, BakeOutput& output) {
    const std::string_view id = element.attribute("id").value();
    if (!id.empty()) {
        // The first element with an id keeps it, and later ones are only reported. The keys are
        // views into the document's own strings, so they live as long as it does.
        const auto [first, isNew] = byId_.emplace(id, element);
        if (!isNew) {
            output.AddError(LineOf(element),
                            fmt::format("the id '{}' is already used on line {}", id, LineOf(first->second)));
        }
    }
    if (std::string_view(element.name()) == "style") {
        styles_.push_back(element);
    }
    if (const pugi::xml_attribute atlas = element.attribute("data-atlas");
        atlas && !IsSnakeCase(atlas.value())) {
        output.AddError(LineOf(element),
                        fmt::format("data-atlas is a snake_case name, not '{}'", atlas.value()));
    }
    // An element with both classes is listed as a sprite only.
    if (IsSprite(element) || IsShape(element)) {
        (IsSprite(element) ? sprites_ : shapes_).push_back(element);
        if (!IsSnakeCase(id)) {
            output.AddError(LineOf(element),
                            fmt::format("a sprite or shape needs a snake_case id, not '{}'", id));
        }
    }
}

void SvgSource::CheckReferences(BakeOutput& output) const {
    ForEachElement(Root(), [&](pugi::xml_node element) {
        for (const std::string_view id : ReferencesOf(element)) {
            if (!byId_.contains(id)) {
                output.AddError(LineOf(element), fmt::format("nothing in the drawing has the id '{}'", id));
            }
        }
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // An empty link starts with '\0' and is therefore reported too.
            if (IsLink(attribute) && attribute.value()[0] != '#') {
                output.AddError(LineOf(element), "a drawing can only refer to its own elements");
            }
        }
    });
}

// Rebuilds the chain of ancestors as empty shells, so inherited styles and transforms still apply,
// then fills in the sprite's own content and whatever it refers to.
IsolatedSprite SvgSource::Isolate(pugi::xml_node sprite) const {
    std::vector<pugi::xml_node> lineage;
    // Collected from the sprite upwards and walked in reverse below, so the root is created first.
    // When the root is itself the sprite, the chain is just that.
    for (pugi::xml_node node = sprite; node != document_; node = node.parent()) {
        lineage.push_back(node);
    }
    pugi::xml_document isolated;
    pugi::xml_node copy = isolated;
    for (auto node = lineage.rbegin(); node != lineage.rend(); ++node) {
        copy = AppendShownShell(copy, *node);
        // Content of a defs element is not painted, so a sprite kept inside one would come out
        // empty.
        if (std::string_view(copy.name()) == "defs") {
            copy.set_name("g");
        }
    }
    for (const pugi::xml_node child : sprite.children()) {
        copy.append_copy(child);
    }
    // Nested sprites are drawn separately and shapes are not meant to be painted, so neither
    // belongs in this picture.
    RemoveBelow(copy, [](pugi::xml_node node) { return IsSprite(node) || IsShape(node); });

    pugi::xml_node root = isolated.document_element();
    // Replaces an attribute instead of adding a second one. Position and size equal to the viewBox
    // keep the drawing's coordinates when nested, and visible overflow lets paint beyond the edge
    // blur back in.
    const auto set = [&](const char* name, auto value) {
        root.remove_attribute(name);
        root.append_attribute(name) = value;
    };
    set("x", topLeft_.x);
    set("y", topLeft_.y);
    set("width", size_.x);
    set("height", size_.y);
    set("overflow", "visible");
    pugi::xml_node borrowed = root.append_child("defs");
    for (const pugi::xml_node style : styles_) {
        borrowed.append_copy(style);
    }

    // Bring in what is referred to, and what that refers to in turn.
    IsolatedSprite result;
    // These views point into the isolated document, which stays alive until the markup is printed.
    std::unordered_set<std::string_view> present;
    std::vector<std::string_view> wanted;
    const auto note = [&](pugi::xml_node element) {
        present.insert(element.attribute("id").value());
        const std::vector<std::string_view> ids = ReferencesOf(element);
        wanted.insert(wanted.end(), ids.begin(), ids.end());
        result.blurReach = std::max(result.blurReach, BlurReachOf(element));
    };
    ForEachElement(root, note);
    while (!wanted.empty()) {
        const std::string_view id = wanted.back();
        wanted.pop_back();
        // Ids are marked present once copied, so shared targets come in once and circular
        // references end. A clip path that uses a gradient brings in first the clip path, then the
        // gradient.
        if (!present.contains(id)) {
            pugi::xml_node target = borrowed.append_copy(byId_.at(id));
            // Pruning comes before the references are noted, so nothing is fetched for the sake of
            // a removed shape.
            RemoveBelow(target, IsShape);
            if (IsSprite(target) || IsShape(target)) {
                // Hiding a sprite or shape is for previews, so one that is referred to has to be
                // shown. Other elements keep their setting.
                target.remove_attribute("display");
            }
            ForEachElement(target, note);
        }
    }

    const glm::dmat3 transform = TransformToDrawing(sprite);
    // Blur is given in the element's own units. The column lengths tell how far the sprite's
    // transform stretches each axis, so a reach of 6 under scale(2) becomes 12. Shrinking is
    // ignored, which errs towards a wider margin.
    result.blurReach *= std::max({1.0, glm::length(transform[0]), glm::length(transform[1])});
    std::ostringstream markup;
    root.print(markup, "", pugi::format_raw);
    result.markup = std::move(markup).str();
    return result;
}

} // namespace wenla
