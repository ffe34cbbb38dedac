/// A parsed SVG file: which of its elements are sprites and shapes, and each sprite as an SVG by itself.
#pragma once

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wenla {

class BakeOutput;

/// The markup of one sprite and of everything it refers to, and nothing else.
struct IsolatedSprite {
    /// An `<svg>` element that can be nested in another and keeps the drawing's coordinates there.
    std::string markup;
    /// How far beyond a region, in drawing pixels, paint can still be blurred into it.
    double blurReach = 0;
};

/// Safe to read from several threads at once.
class SvgSource {
public:
    /// Reports what is wrong with the file's structure to `output`. `text` must outlive this object.
    SvgSource(std::string_view text, BakeOutput& output);

    pugi::xml_node Root() const { return document_.document_element(); }
    /// The viewBox's corners, in the drawing's coordinates.
    glm::dvec2 TopLeft() const { return topLeft_; }
    glm::dvec2 BottomRight() const { return topLeft_ + size_; }

    /// The sprite groups; for a drawing with none, the root.
    const std::vector<pugi::xml_node>& Sprites() const { return sprites_; }
    const std::vector<pugi::xml_node>& Shapes() const { return shapes_; }

    int LineOf(pugi::xml_node element) const { return LineAt(element.offset_debug()); }
    IsolatedSprite Isolate(pugi::xml_node sprite) const;

private:
    int LineAt(std::ptrdiff_t offset) const;
    void ReadViewBox(BakeOutput& output);
    void Index(pugi::xml_node element, BakeOutput& output);
    void CheckReferences(BakeOutput& output) const;

    std::string_view text_;
    pugi::xml_document document_;
    glm::dvec2 topLeft_{0};
    glm::dvec2 size_{0};
    std::vector<pugi::xml_node> sprites_;
    std::vector<pugi::xml_node> shapes_;
    std::vector<pugi::xml_node> styles_;
    std::unordered_map<std::string_view, pugi::xml_node> byId_;
};

} // namespace wenla
