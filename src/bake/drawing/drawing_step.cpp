/*
 * Writes a drawing out as documents and files: first its shapes, then, sheet by sheet, the page
 * textures and the sprites cut from them. ReadDrawing supplies everything in drawing pixels; here
 * lengths become units or texture pixels. A sprite finds its texture through PageKey, which also
 * names the page's document. Errors are not checked again, since an incomplete drawing just has
 * fewer shapes or sheets to loop over.
 */
#include "bake/drawing/drawing_step.h"

#include "bake/drawing/drawing.h"
#include "bake/drawing/page_encoder.h"
#include "bake/drawing/pixels.h"
#include "bake/parallel.h"

#include <fmt/core.h>

#include <cmath>

namespace wenla {
namespace {

constexpr double kDrawingPixelsPerUnit = 100;
/// How far, in drawing pixels, a shape's straight pieces may stray from its curve.
constexpr double kFlatness = 0.5;

Value Rounded(double number) {
    constexpr double kSteps = 10000;
    const double rounded = std::round(number * kSteps) / kSteps;
    const std::int64_t whole = std::llround(rounded);
    return rounded == static_cast<double>(whole) ? Value(whole) : Value(rounded);
}

Value Pair(glm::dvec2 point) {
    return Value::List({Rounded(point.x), Rounded(point.y)});
}

// `origin` is in drawing pixels like the points, so it is taken off before the division: (150, 50)
// from (100, 50) gives (0.5, 0).
Value InUnits(const std::vector<glm::dvec2>& points, glm::dvec2 origin = glm::dvec2(0)) {
    Value list = Value::List();
    for (const glm::dvec2 point : points) {
        list.Items().push_back(Pair((point - origin) / kDrawingPixelsPerUnit));
    }
    return list;
}

/// The hyphen keeps it apart from every sprite and shape.
std::string PageKey(const Drawing::Sheet& sheet, std::size_t page) {
    // Page 0 of the unnamed sheet is '#main-page-0', and page 1 of a sheet 'ui' is '#ui-1'.
    // AddPages puts the source's id in front, while AddSprite uses the key alone.
    return fmt::format("#{}-{}", sheet.name.empty() ? "main-page" : sheet.name, page);
}

void AddPages(const SourceFile& source, const Drawing::Sheet& sheet, bool lossless, BakeOutput& output) {
    const std::vector<Bitmap>& pages = sheet.atlas.pages;
    std::vector<EncodedPage> encoded(pages.size());
    // Encoding runs in parallel, each page into its own element. `output` is touched only in the
    // loop after it, so files and documents are added in page order.
    ParallelFor(pages.size(), [&](std::size_t i) { encoded[i] = EncodePage(pages[i], lossless); });
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string id = source.Id() + PageKey(sheet, i);
        const std::string file = id + (encoded[i].isJpeg ? ".jpg" : ".png");
        Value texture = Value::Map({{"asset", "Texture"},
                                    {"file", file},
                                    {"width", pages[i].Width()},
                                    {"height", pages[i].Height()},
                                    {"opaque", IsOpaque(pages[i])}});
        output.AddFile(file, std::move(encoded[i].colour));
        if (!encoded[i].alpha.empty()) {
            texture.Set("alphaFile", id + ".alpha.png");
            output.AddFile(id + ".alpha.png", std::move(encoded[i].alpha));
        }
        output.AddDocument(id, {}, std::move(texture));
    }
}

void AddSprite(const SourceFile& source, const Drawing::Sheet& sheet, std::size_t index, BakeOutput& output) {
    const Drawing::SpriteInfo& sprite = sheet.sprites[index];
    const Atlas::Slot& slot = sheet.atlas.slots[index];
    Value border = Value::List();
    for (const double side : sprite.border) {
        // Drawing pixels become texture pixels, the measure of the slot's area: a side of 10 at
        // density 2 is 20.
        border.Items().push_back(Rounded(side * sprite.density));
    }
    Value outline = Value::List();
    for (const std::vector<glm::dvec2>& polygon : sprite.outline) {
        outline.Items().push_back(InUnits(polygon, sprite.pivot));
    }
    // Take density 2, bottom left (20, -10) and pivot (70, 15). The pivot is then (100, 50) in
    // texture pixels from the sprite's corner, and the place is (0.7, 0.15) in units. At 200
    // pixels per unit, twice the density means twice the pixels but the same size in units. The
    // outline is measured from the pivot, so adding the place puts it back in the drawing.
    const PixelRect& area = slot.area;
    output.AddDocument(sprite.name.empty() ? source.Id() : source.Id() + "#" + sprite.name, {},
                       Value::Map({{"asset", "Sprite"},
                                   {"texture", PageKey(sheet, slot.page)},
                                   {"rect", Value::List({area.x, area.y, area.width, area.height})},
                                   {"pivot", Pair((sprite.pivot - sprite.bottomLeft) * sprite.density)},
                                   {"pixelsPerUnit", Rounded(kDrawingPixelsPerUnit * sprite.density)},
                                   {"border", std::move(border)},
                                   {"place", Pair(sprite.pivot / kDrawingPixelsPerUnit)},
                                   {"outline", std::move(outline)}}),
                       sprite.line);
}

void AddShape(const SourceFile& source, const Drawing::ShapeInfo& shape, BakeOutput& output) {
    // Flattening comes before the change to units, because the tolerance is in drawing pixels. No
    // origin is passed, so the points stay relative to the drawing's origin.
    output.AddDocument(source.Id() + "#" + shape.name, {},
                       Value::Map({{"asset", "Shape"},
                                   {"points", InUnits(shape.curve.Flattened(kFlatness))},
                                   {"curve", InUnits(shape.curve.controls)},
                                   {"closed", shape.curve.closed}}),
                       shape.line);
}

} // namespace

void DrawingStep::Bake(const SourceFile& source, BakeOutput& output) const {
    const Drawing drawing = ReadDrawing(source.bytes, output);
    for (const Drawing::ShapeInfo& shape : drawing.shapes) {
        AddShape(source, shape, output);
    }
    for (const Drawing::Sheet& sheet : drawing.sheets) {
        output.BeginSection(sheet.name);
        AddPages(source, sheet, drawing.lossless, output);
        for (std::size_t i = 0; i < sheet.sprites.size(); ++i) {
            AddSprite(source, sheet, i, output);
        }
    }
}

} // namespace wenla
