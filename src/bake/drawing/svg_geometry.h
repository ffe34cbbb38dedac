/// Reads SVG's little languages: number lists, transforms and path data. Bad text throws invalid_argument.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include <string_view>
#include <vector>

namespace wenla {

/// A chain of cubic Bezier segments: a start, then two handles and an end for each segment.
struct SvgCurve {
    std::vector<glm::dvec2> controls;
    bool closed = false;

    /// Straight pieces that stay within `tolerance` of the curve. A closed one does not repeat its start.
    std::vector<glm::dvec2> Flattened(double tolerance) const;
};

std::vector<double> ParseSvgNumbers(std::string_view text);
std::vector<SvgCurve> ParseSvgPath(std::string_view data);
glm::dmat3 ParseSvgTransform(std::string_view text);

/// From an element's own coordinates to the drawing's.
glm::dmat3 TransformToDrawing(pugi::xml_node element);
glm::dvec2 TransformPoint(const glm::dmat3& transform, glm::dvec2 point);

/// The curves of a path, circle, ellipse, rect, line, polyline or polygon, in the drawing's coordinates.
std::vector<SvgCurve> CurvesOf(pugi::xml_node element);

} // namespace wenla
