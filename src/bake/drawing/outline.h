/// Finds the few corners that follow a sprite's edge closely enough for a collider.
#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace wenla {

class Bitmap;

/// One polygon for each solid island of `sprite`, largest first, in its pixels from the bottom left.
/// Holes and specks are left out. No edge strays more than `tolerance` pixels from the true one.
std::vector<std::vector<glm::dvec2>> TraceIslands(const Bitmap& sprite, double tolerance);

} // namespace wenla
