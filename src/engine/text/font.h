/// A typeface as an asset, with the pictures of the glyphs that have been drawn so far.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/types/describe.h"

#include <map>
#include <memory>

namespace wenla {

class Texture;
class Typeface;
struct GlyphField;

/// Glyphs are kept as distance fields, so one picture of each is crisp at every size and gives its outline
/// and shadow too.
class Font final : public Asset {
public:
    static constexpr const char* kDefaultAddress = "Fonts/Default";

    struct Glyph {
        /// None for a blank.
        Ref<Texture> texture;
        Rect uv;
        /// In ems from the pen.
        Rect area;
    };

    Font();
    ~Font() override;

    /// The one that the baker always supplies. Throws without it.
    static Ref<Font> Default();

    /// Reads the file on first use.
    const Typeface& Face() const;
    const std::string& File() const { return file_; }
    const Glyph& GlyphOf(char32_t character);

    /// The default font must have every character of every translation.
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Font>& type);

private:
    Glyph Store(const GlyphField& field);
    /// Doubles the height of the page that is being filled, and moves its glyphs to the larger one.
    void GrowPage();

    std::string file_;
    mutable std::unique_ptr<Typeface> face_;
    std::map<char32_t, Glyph> glyphs_;
    // The page that is being filled, shelf by shelf from the bottom.
    Ref<Texture> page_;
    int shelfBottom_ = 0;
    int shelfTop_ = 0;
    int shelfEnd_ = 0;
};

} // namespace wenla
