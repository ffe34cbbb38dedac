#include "engine/text/typeface.h"

#include <stdexcept>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace wenla {
namespace {

constexpr size_t kTableDirectorySize = 12;
constexpr unsigned char kOnOutline = 128;

int CodeOf(char32_t character) {
    return static_cast<int>(character);
}

} // namespace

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
    emsPerUnit_ = stbtt_ScaleForMappingEmToPixels(&tables_->info, 1);
    int ascent = 0;
    int descent = 0;
    stbtt_GetFontVMetrics(&tables_->info, &ascent, &descent, nullptr);
    ascent_ = static_cast<float>(ascent) * emsPerUnit_;
    descent_ = static_cast<float>(-descent) * emsPerUnit_;
}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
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
    GlyphField field;
    int top = 0;
    unsigned char* rowsFromTop = stbtt_GetCodepointSDF(
        &tables_->info, emsPerUnit_ * GlyphField::kTexelsPerEm, CodeOf(character), GlyphField::kReach,
        kOnOutline, float{kOnOutline} / GlyphField::kReach, &field.width, &field.height, &field.left, &top);
    if (!rowsFromTop) {
        return {};
    }

    field.bottom = -top - field.height;
    for (int row = field.height - 1; row >= 0; --row) {
        const unsigned char* begin = rowsFromTop + row * field.width;
        field.distances.insert(field.distances.end(), begin, begin + field.width);
    }
    stbtt_FreeSDF(rowsFromTop, nullptr);
    return field;
}

} // namespace wenla
