/*
 * Reads glyph outlines and measures out of a TrueType font through stb_truetype. The constructor
 * parses the bytes once, and the lookups work on that parsed font. Measures are scaled from font
 * units to ems, while outlines are scaled to texels, flattened into straight edges and handed to
 * GlyphField::Of.
 */
#include "engine/text/typeface.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace wenla {
namespace {

// stb_truetype is given a pointer without a length, so the constructor turns away anything shorter
// than this before the header is read.
constexpr size_t kTableDirectorySize = 12;
/// How far, in texels, straight edges may stray from the curve that they stand for.
constexpr float kCurveTolerance = 0.04f;

int CodeOf(char32_t character) {
    return static_cast<int>(character);
}

// The bulge is the gap between the curve and its chord at t = 0.5. Cutting the curve into n equal
// steps of t shrinks that gap by n squared, hence the root: a bulge of 0.9 gives sqrt(22.5), about
// 4.7, so 5 edges. A flat curve still gets one.
void AddCurve(Vec2 start, Vec2 handle, Vec2 end, std::vector<GlyphField::Edge>& outline) {
    const float bulge = Distance(handle, (start + end) / 2) / 2;
    const int edges = Max(CeilToInt(std::sqrt(bulge / kCurveTolerance)), 1);
    Vec2 pen = start;
    for (int edge = 1; edge <= edges; ++edge) {
        const float t = static_cast<float>(edge) / static_cast<float>(edges);
        const Vec2 next = Lerp(Lerp(start, handle, t), Lerp(handle, end, t), t);
        outline.push_back({std::exchange(pen, next), next});
    }
}

} // namespace

// `info` keeps a pointer into `bytes`, so the two live together and `bytes` must not change after
// stbtt_InitFont.
struct Typeface::Tables {
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
};

Typeface::Typeface(std::vector<uint8_t> fileBytes) : tables_(std::make_unique<Tables>()) {
    tables_->bytes = std::move(fileBytes);
    const uint8_t* data = tables_->bytes.data();
    const int start = tables_->bytes.size() < kTableDirectorySize ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (start < 0 || !stbtt_InitFont(&tables_->info, data, start)) {
        throw std::runtime_error("the font file is not a TrueType font");
    }
    // One em divided by the font's units per em: at 2048 units, an advance of 1024 becomes 0.5.
    emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(&tables_->info, 1);
    int ascent = 0;
    int descent = 0;
    stbtt_GetFontVMetrics(&tables_->info, &ascent, &descent, nullptr);
    ascent_ = static_cast<float>(ascent) * emsPerUnit_;
    descent_ = static_cast<float>(-descent) * emsPerUnit_;
}

// Defined here because the unique_ptr needs the complete `Tables` to delete it.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    // Glyph 0 is the one that stands for missing characters.
    return stbtt_FindGlyphIndex(&tables_->info, CodeOf(character)) != 0;
}

float Typeface::Advance(char32_t character) const {
    int advance = 0;
    stbtt_GetCodepointHMetrics(&tables_->info, CodeOf(character), &advance, nullptr);
    return static_cast<float>(advance) * emsPerUnit_;
}

float Typeface::Kerning(char32_t first, char32_t second) const {
    const int units = stbtt_GetCodepointKernAdvance(&tables_->info, CodeOf(first), CodeOf(second));
    return static_cast<float>(units) * emsPerUnit_;
}

GlyphField Typeface::FieldOf(char32_t character) const {
    const float scale = emsPerUnit_ * GlyphField::kTexelsPerEm;
    const auto point = [&](stbtt_vertex_type x, stbtt_vertex_type y) {
        return Vec2{static_cast<float>(x), static_cast<float>(y)} * scale;
    };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&tables_->info, CodeOf(character), &vertices);

    std::vector<GlyphField::Edge> outline;
    Vec2 pen;
    // A glyph without a shape, such as a space, has a count of 0 and leaves the outline empty.
    for (int index = 0; index < count; ++index) {
        const stbtt_vertex& vertex = vertices[index];
        const Vec2 end = point(vertex.x, vertex.y);
        // TrueType outlines hold only lines and quadratic curves.
        if (vertex.type == STBTT_vcurve) {
            AddCurve(pen, point(vertex.cx, vertex.cy), end, outline);
        } else if (vertex.type != STBTT_vmove) {
            outline.push_back({pen, end});
        }
        // A move adds no edge and only sets where the next one starts.
        pen = end;
    }
    stbtt_FreeShape(&tables_->info, vertices);
    return GlyphField::Of(outline);
}

} // namespace wenla
