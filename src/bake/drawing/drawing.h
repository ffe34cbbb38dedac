/// An SVG file taken apart: its sprites laid out on atlas pages, and its shapes.
#pragma once

#include "bake/drawing/atlas.h"
#include "bake/drawing/svg_geometry.h"

#include <array>
#include <string>

namespace wenla {

class BakeOutput;

/// Points are in drawing pixels from the drawing's origin, with y turned to run up.
struct Drawing {
    struct SpriteInfo {
        /// Empty for a drawing that is one sprite.
        std::string name;
        int line = 0;
        double density = 1;
        glm::dvec2 bottomLeft{0};
        glm::dvec2 pivot{0};
        /// Left, top, right and bottom.
        std::array<double, 4> border{};
        std::vector<std::vector<glm::dvec2>> outline;
    };

    struct ShapeInfo {
        std::string name;
        int line = 0;
        SvgCurve curve;
    };

    /// The sprites that share a `data-atlas` name; the name is empty for those that have none.
    struct Sheet {
        std::string name;
        /// In the order of the atlas's slots.
        std::vector<SpriteInfo> sprites;
        Atlas atlas;
    };

    std::vector<Sheet> sheets;
    std::vector<ShapeInfo> shapes;
    bool lossless = false;
};

/// Reports mistakes to `output`; if there are any, the drawing is incomplete.
Drawing ReadDrawing(std::string_view svg, BakeOutput& output);

} // namespace wenla
