/// The outlines and measures of a TrueType font. Lengths are in ems, y up from the base line.
#pragma once

#include "engine/text/glyph_field.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace wenla {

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
