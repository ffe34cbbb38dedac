/// The outlines and measures of a TrueType font. Lengths are in ems, y up from the base line.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace wenla {

/// A glyph as each texel's distance from its outline: 128 on it, more inside, 0 at `kReach` outside.
struct GlyphField {
    static constexpr int kTexelsPerEm = 64;
    static constexpr int kReach = 12;

    /// Texels from the pen to the field's bottom left corner.
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    /// Rows from the bottom; none for a blank.
    std::vector<uint8_t> distances;
};

class Typeface {
public:
    /// Throws when the bytes are no font.
    explicit Typeface(std::vector<uint8_t> fileBytes);
    ~Typeface();

    float Ascent() const { return ascent_; }
    /// Positive: how far letters hang below the base line.
    float Descent() const { return descent_; }

    bool Has(char32_t character) const;
    float Advance(char32_t character) const;
    float Kerning(char32_t first, char32_t second) const;
    GlyphField FieldOf(char32_t character) const;

private:
    struct Tables;

    std::unique_ptr<Tables> tables_;
    float emsPerUnit_ = 0;
    float ascent_ = 0;
    float descent_ = 0;
};

} // namespace wenla
