/*
 * Turns SVG text into a Drawing. ReadDrawing gives up at once if SvgSource reports mistakes;
 * otherwise it reads the shapes one by one, and then ReadSprites paints the sprites in parallel,
 * groups them by atlas name and packs each group into a sheet. The helpers throw
 * std::invalid_argument for a bad attribute, inside an Attempt call that carries the node's line.
 * One error leaves the sheets empty, but only after both shapes and sprites have been gone
 * through.
 */
#include "bake/drawing/drawing.h"

#include "bake/bake_step.h"
#include "bake/drawing/outline.h"
#include "bake/drawing/sprite_painter.h"
#include "bake/drawing/svg_source.h"
#include "bake/parallel.h"

#include <fmt/core.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <map>

namespace wenla {
namespace {

constexpr double kLowestDensity = 0.05;
constexpr double kHighestDensity = 8;
/// An outline may stray by this share of its sprite's diagonal, within these limits in drawing pixels.
constexpr double kOutlineShare = 0.015;
constexpr double kFinestOutline = 2;
constexpr double kCoarsestOutline = 8;

// SVG's y runs down and a Drawing's runs up. ReadSprite uses PaintSprite's area without this turn,
// so that area must already run up.
glm::dvec2 TurnedUp(glm::dvec2 point) {
    return {point.x, -point.y};
}

/// The sprite's own attribute, or else the root's.
std::string_view SettingOf(pugi::xml_node sprite, const char* name) {
    // Presence decides, not content: an empty data-pivot on the sprite hides the root's and so
    // gives the default.
    const pugi::xml_attribute own = sprite.attribute(name);
    return (own ? own : sprite.root().first_child().attribute(name)).value();
}

std::string_view AtlasNameOf(pugi::xml_node sprite) {
    // The nearest holder wins, starting with the sprite itself, so a group can name the atlas for
    // its sprites. Past the top the node is null, and its attribute reads as an empty name.
    while (sprite && !sprite.attribute("data-atlas")) {
        sprite = sprite.parent();
    }
    return sprite.attribute("data-atlas").value();
}

std::vector<double> NumbersOf(std::string_view text, std::size_t count, std::string_view usage) {
    try {
        std::vector<double> numbers = ParseSvgNumbers(text);
        if (numbers.size() == count) {
            return numbers;
        }
    } catch (const std::invalid_argument&) {
        // Told below, in the attribute's own terms.
    }
    throw std::invalid_argument(fmt::format("{}, not '{}'", usage, text));
}

double DensityOf(pugi::xml_node sprite) {
    const std::string_view text = SettingOf(sprite, "data-scale");
    const double density = text.empty() ? 1 : NumbersOf(text, 1, "data-scale is one number").front();
    if (density < kLowestDensity || density > kHighestDensity) {
        throw std::invalid_argument(
            fmt::format("data-scale must be between {} and {}", kLowestDensity, kHighestDensity));
    }
    return density;
}

// Without the attribute the pivot is the drawing's origin, not a corner of the sprite. `centre`
// already has y up, but a written point must be transformed to the drawing first and then turned.
glm::dvec2 PivotOf(pugi::xml_node sprite, glm::dvec2 centre) {
    const std::string_view text = SettingOf(sprite, "data-pivot");
    if (text.empty()) {
        return glm::dvec2(0);
    }
    if (text == "center") {
        return centre;
    }
    const std::vector<double> point = NumbersOf(text, 2, "data-pivot is 'center' or 'X Y'");
    return TurnedUp(TransformPoint(TransformToDrawing(sprite), {point[0], point[1]}));
}

std::array<double, 4> BorderOf(pugi::xml_node sprite, glm::dvec2 size) {
    const std::string_view text = sprite.attribute("data-border").value();
    if (text.empty()) {
        return {};
    }
    const std::vector<double> sides = NumbersOf(text, 4, "data-border is 'left top right bottom'");
    // Sides are in drawing pixels. For a 100 x 60 sprite, '10 20 10 40' just fits, as 20 + 40 =
    // 60, while '60 0 50 0' fails with 110 over 100.
    if (*std::min_element(sides.begin(), sides.end()) < 0 || sides[0] + sides[2] > size.x ||
        sides[1] + sides[3] > size.y) {
        throw std::invalid_argument(fmt::format(
            "data-border does not fit the {:.0f} x {:.0f} that the sprite paints", size.x, size.y));
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

/// Fills `info` in and gives the pixels, premultiplied; none when it paints nothing.
Bitmap ReadSprite(const SvgSource& source, pugi::xml_node sprite, Drawing::SpriteInfo& info) {
    info.density = DensityOf(sprite);
    PaintedSprite painted = PaintSprite(source, sprite, info.density);
    if (painted.bitmap.IsEmpty()) {
        return {};
    }
    // The painted area is in bitmap pixels: at density 2, 200 x 100 at (40, -20) becomes 100 x 50
    // at (20, -10).
    const glm::dvec2 size = glm::dvec2(painted.area.width, painted.area.height) / info.density;
    info.bottomLeft = glm::dvec2(painted.area.x, painted.area.y) / info.density;
    info.pivot = PivotOf(sprite, info.bottomLeft + size / 2.0);
    info.border = BorderOf(sprite, size);

    // A diagonal of 300 gives 4.5; one of 100 would give 1.5 and is raised to 2, and one of 1000
    // is lowered from 15 to 8.
    const double tolerance = std::clamp(glm::length(size) * kOutlineShare, kFinestOutline, kCoarsestOutline);
    // TraceIslands counts in bitmap pixels, hence the scaling. The floor of 1 matters at low
    // density: 2 drawing pixels at 0.05 would be 0.1, finer than the pixel steps themselves.
    info.outline = TraceIslands(painted.bitmap, std::max(tolerance * info.density, 1.0));
    for (std::vector<glm::dvec2>& polygon : info.outline) {
        for (glm::dvec2& corner : polygon) {
            corner = info.bottomLeft + corner / info.density;
        }
    }
    return std::move(painted.bitmap);
}

void ReadSprites(const SvgSource& source, Drawing& drawing, BakeOutput& output) {
    const std::vector<pugi::xml_node>& nodes = source.Sprites();
    std::vector<Drawing::SpriteInfo> infos(nodes.size());
    std::vector<Bitmap> bitmaps(nodes.size());
    // Each task writes to its own elements of these vectors, so tasks share no output. Joining the
    // reports by index then keeps errors in node order, whichever task ends first.
    std::vector<BakeOutput> reports(nodes.size(), BakeOutput(output.path));
    ParallelFor(nodes.size(), [&](std::size_t i) {
        Drawing::SpriteInfo& info = infos[i];
        info.name = nodes[i] == source.Root() ? "" : nodes[i].attribute("id").value();
        info.line = source.LineOf(nodes[i]);
        reports[i].Attempt(info.line, [&] {
            bitmaps[i] = ReadSprite(source, nodes[i], info);
            const bool onlyShapes = info.name.empty() && !source.Shapes().empty();
            if (bitmaps[i].IsEmpty() && !onlyShapes) {
                throw std::invalid_argument("this sprite paints nothing inside the viewBox");
            }
        });
    });
    for (const BakeOutput& report : reports) {
        output.errors.insert(output.errors.end(), report.errors.begin(), report.errors.end());
    }
    // front() needs Sprites() to give at least one node. With no errors, an empty first bitmap is
    // the unnamed sprite of a drawing that has shapes, and no sheet is made.
    if (!output.errors.empty() || bitmaps.front().IsEmpty()) {
        return;
    }

    // The map sorts the sheets by name, the unnamed one first. Its keys are views of attribute
    // text, so the SVG document must outlive it.
    std::map<std::string_view, std::vector<std::size_t>> byAtlas;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        byAtlas[AtlasNameOf(nodes[i])].push_back(i);
    }
    for (const auto& [name, members] : byAtlas) {
        Drawing::Sheet& sheet = drawing.sheets.emplace_back();
        sheet.name = name;
        std::vector<Bitmap> sheetBitmaps;
        for (const std::size_t i : members) {
            // Infos and bitmaps are pushed in step, so that sprite k of the sheet matches slot k
            // of the atlas.
            sheet.sprites.push_back(std::move(infos[i]));
            sheetBitmaps.push_back(std::move(bitmaps[i]));
        }
        sheet.atlas = PackAtlas(sheetBitmaps);
    }
}

Drawing::ShapeInfo ReadShape(const SvgSource& source, pugi::xml_node node) {
    std::vector<SvgCurve> curves = CurvesOf(node);
    if (curves.size() != 1) {
        throw std::invalid_argument(
            fmt::format("a shape is one unbroken line, but this is {}", curves.size()));
    }
    std::vector<glm::dvec2>& controls = curves.front().controls;
    std::transform(controls.begin(), controls.end(), controls.begin(), TurnedUp);
    return {node.attribute("id").value(), source.LineOf(node), std::move(curves.front())};
}

} // namespace

Drawing ReadDrawing(std::string_view svg, BakeOutput& output) {
    Drawing drawing;
    const SvgSource source(svg, output);
    // Errors already in `output` before the call end it here too, so it should come in with none.
    if (!output.errors.empty()) {
        return drawing;
    }
    drawing.lossless = source.Root().attribute("data-lossless").as_bool();
    for (const pugi::xml_node node : source.Shapes()) {
        output.Attempt(source.LineOf(node), [&] { drawing.shapes.push_back(ReadShape(source, node)); });
    }
    ReadSprites(source, drawing, output);
    return drawing;
}

} // namespace wenla
