/*
 * Paints a sprite in two passes: a coarse sketch finds roughly where it has paint, then that
 * region alone is rendered at the wanted density and trimmed. Rectangles are in pixels from the
 * drawing's origin with y up, while SVG has y down, so the vertical sign flips wherever a viewBox
 * is read or written. The region is clipped to the canvas, widened by the blur's reach for
 * rendering, and clipped again. A sprite whose region covers the whole canvas also has its faint
 * seams closed before the trim.
 */
#include "bake/drawing/sprite_painter.h"

#include "bake/drawing/atlas.h"
#include "bake/drawing/pixels.h"
#include "bake/drawing/svg_source.h"

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace wenla {
namespace {

/// Every clip, filter and translucent group costs the renderer a surface as large as the picture. So a
/// quick sketch of about this many pixels across finds a sprite first, and only that region is painted.
constexpr double kSketchSide = 400;

// Takes ownership of the error, which is freed as the exception leaves, after its message has been
// copied into the new text.
[[noreturn]] void ThrowRenderError(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(fmt::format("cannot be rendered: {}", error->message));
}

// Wraps the markup in an outer svg whose viewBox is the area in drawing units. At density 2, an
// area 30 by 40 whose top edge is at y 60 gets a viewBox top of -30, a width of 15 and a height of
// 20.
Bitmap Render(const IsolatedSprite& sprite, const PixelRect& area, double density) {
    const std::string text = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">{}</svg>)",
        area.width, area.height, area.x / density, -area.Top() / density, area.width / density,
        area.height / density, sprite.markup);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    if (!handle) {
        ThrowRenderError(error);
    }

    // The vector starts as zeros, which is full transparency, and cairo paints straight into it,
    // so it must outlive the surface.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(area.width) * area.height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, area.width, area.height,
        area.width * int{sizeof(argb[0])});
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(area.width), static_cast<double>(area.height)};
    const bool rendered = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error) != 0;
    cairo_destroy(cairo);
    // Pending drawing has to reach the buffer before it is read. Both cairo objects are released
    // before the result is checked, so the throw below leaks neither.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (!rendered) {
        ThrowRenderError(error);
    }

    Bitmap bitmap(area.width, area.height);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const auto byteAt = [&](int shift) { return static_cast<std::uint8_t>(argb[i] >> shift); };
        // ARGB32 is a whole 32-bit word with alpha in the top byte, so shifting works in either
        // byte order. The colours stay premultiplied.
        bitmap.Data()[i] = {byteAt(16), byteAt(8), byteAt(0), byteAt(24)};
    }
    // Cairo stores the top row first, while the areas here count y upwards.
    bitmap.FlipRows();
    return bitmap;
}

PixelRect Between(glm::dvec2 low, glm::dvec2 high) {
    const glm::ivec2 corner = low;
    const glm::ivec2 size = high - low;
    return {corner.x, corner.y, size.x, size.y};
}

PixelRect Grown(const PixelRect& area, int by) {
    return {area.x - by, area.y - by, area.width + 2 * by, area.height + 2 * by};
}

/// The pixels wholly inside the viewBox, so that a room that fills it is opaque at any density.
PixelRect CanvasOf(const SvgSource& source, double density) {
    // Keeps rounding noise from costing a row or column: an edge that comes out as 100.00001 would
    // otherwise be rounded up to 101.
    constexpr double kSlack = 1e-4;
    return Between(glm::ceil(glm::dvec2(source.TopLeft().x, -source.BottomRight().y) * density - kSlack),
                   glm::floor(glm::dvec2(source.BottomRight().x, -source.TopLeft().y) * density + kSlack));
}

PixelRect RoughArea(const SvgSource& source, const IsolatedSprite& sprite, double density) {
    const glm::dvec2 size = source.BottomRight() - source.TopLeft();
    // For a 1600 by 900 viewBox the square root is 1200, so the sketch density is a third and the
    // sketch has about 160,000 pixels. It never exceeds the real density.
    const double sketchDensity = std::min(density, kSketchSide / std::sqrt(size.x * size.y));
    // The canvas rounds inwards, so one more pixel all round takes in the partly covered edge.
    const PixelRect sheet = Grown(CanvasOf(source, sketchDensity), 1);
    const PixelRect painted = PaintedArea(Render(sprite, sheet, sketchDensity));
    // Paint can be too thin or faint to show in the sketch, so an empty one proves nothing and the
    // whole canvas is tried.
    if (painted.IsEmpty()) {
        return CanvasOf(source, density);
    }
    // Two spare sketch pixels allow for faint borders lost at low density. The result still counts
    // from the sheet's corner, which is added next.
    const PixelRect generous = Grown(painted, 2);
    const glm::dvec2 low(sheet.x + generous.x, sheet.y + generous.y);
    const glm::dvec2 high = low + glm::dvec2(generous.width, generous.height);
    const double magnified = density / sketchDensity;
    return Between(glm::floor(low * magnified), glm::ceil(high * magnified));
}

/// A blur thins a room out at the viewBox's edge, and shapes that only touch leave a hairline between them.
/// Neither is meant to be seen through, and an opaque picture is cheaper to store and to draw.
void CloseSeams(Bitmap& backdrop) {
    constexpr std::uint8_t kOpaque = 255;
    constexpr std::uint8_t kThinnestSeam = 48;
    constexpr double kLargestSeamShare = 0.05;
    double seams = 0;
    for (const Pixel pixel : backdrop) {
        // One pixel this thin means real transparency, so the picture is left exactly as it was.
        if (pixel.a < kThinnestSeam) {
            return;
        }
        seams += pixel.a != kOpaque;
    }
    // Of 1,000,000 pixels at most 50,000 may be seams. A picture that is already opaque is
    // skipped.
    if (seams > 0 && seams <= static_cast<double>(PixelCount(backdrop)) * kLargestSeamShare) {
        // Premultiplied colours are darkened by their alpha, so they must be straightened before
        // the alpha is raised, or seams would turn into dark lines.
        backdrop.Unpremultiply();
        for (Pixel& pixel : backdrop) {
            pixel.a = kOpaque;
        }
    }
}

} // namespace

PaintedSprite PaintSprite(const SvgSource& source, pugi::xml_node sprite, double density) {
    const IsolatedSprite isolated = source.Isolate(sprite);
    const PixelRect canvas = CanvasOf(source, density);
    const PixelRect wanted = RoughArea(source, isolated, density).Intersection(canvas);
    if (wanted.IsEmpty()) {
        return {};
    }
    // Checked before the full-size render, so an oversized sprite fails without that cost.
    if (std::max(wanted.width, wanted.height) > Atlas::kLargestSprite) {
        throw std::invalid_argument(
            fmt::format("{} x {} pixels do not fit a texture; lower data-scale or split it", wanted.width,
                        wanted.height));
    }

    // Paint just outside the region can blur into it, so it must be rendered too. A reach of 6
    // drawing pixels at density 2 adds 12 pixels on each side.
    const PixelRect rendered = Grown(wanted, static_cast<int>(std::ceil(isolated.blurReach * density)));
    const PixelRect kept = rendered.Intersection(canvas);
    Bitmap bitmap = Render(isolated, rendered, density)
                        .Cropped({kept.x - rendered.x, kept.y - rendered.y, kept.width, kept.height});
    if (kept == canvas) {
        CloseSeams(bitmap);
    }
    // This rectangle is relative to the kept region, whose corner is added to get back to the
    // drawing's pixel grid.
    const PixelRect painted = PaintedArea(bitmap);
    return {bitmap.Cropped(painted), {kept.x + painted.x, kept.y + painted.y, painted.width, painted.height}};
}

} // namespace wenla
