/*
 * Packs the distance fields of letters into texture pages as they are first asked for. A lookup
 * that misses takes the field from the typeface, itself read from the content on first need, and
 * copies it to the end of the current shelf. A full shelf gives way to one above it, a page that
 * is too low doubles its height, and one with no room left at full height is followed by a new
 * page. Older pages live on through the glyphs that refer to them.
 */
#include "engine/text/font.h"

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "engine/core/text_tools.h"
#include "engine/localization/localization.h"
#include "engine/render/texture.h"
#include "engine/text/typeface.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

#include <stdexcept>

namespace wenla {
namespace {

/// A page holds two alphabets. It begins a few rows tall and doubles as its letters fill it, since most
/// screens show only a few dozen of them.
constexpr int kPageSize = 1024;
// Has to reach `kPageSize` by doubling alone: 128, 256, 512, 1024.
constexpr int kFirstPageHeight = 128;
constexpr int kGap = 1;

/// Keeps the glyphs across the sweeps between scenes.
struct DefaultFont {
    Ref<Font> font;
};

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

Font::Font() = default;
Font::~Font() = default;

void Font::Describe(TypeTable<Font>& type) {
    type.Required("file", &Font::file_);
}

void Font::Validate(ContentCheck& check) const {
    // A font at any other address passes unchecked, whatever letters it lacks.
    if (Assets::Store().IdOf(kDefaultAddress) != Id()) {
        return;
    }
    for (const std::string& term : Localization::AllTerms()) {
        for (const auto& [language, text] : Localization::TextsOf(term)->Members()) {
            for (char32_t character : ToCharacters(text.AsText())) {
                if (character >= U' ' && !Face().Has(character)) {
                    check.FailAt(text.WrittenAt(), Format("the font has no '{}' for the term '{}' in '{}'",
                                                          FromCharacters({&character, 1}), term, language));
                }
            }
        }
    }
}

Ref<Font> Font::Default() {
    Ref<Font>& font = PerRun<DefaultFont>().font;
    if (!font) {
        font = Assets::Load<Font>(kDefaultAddress);
    }
    if (!font) {
        throw std::runtime_error(std::string("the content has no font at ") + kDefaultAddress);
    }
    return font;
}

const Typeface& Font::Face() const {
    if (!face_) {
        std::optional<Bytes> bytes = Assets::Store().File(file_);
        if (!bytes) {
            throw std::runtime_error("the font file " + file_ + " is missing");
        }
        face_ = std::make_unique<Typeface>(std::move(*bytes));
    }
    return *face_;
}

const Font::Glyph& Font::GlyphOf(char32_t character) {
    const auto known = glyphs_.find(character);
    if (known != glyphs_.end()) {
        return known->second;
    }
    // `Store` runs before the map makes the entry, so a throw leaves no empty glyph that later
    // calls would take for a blank.
    return glyphs_[character] = Store(Face().FieldOf(character));
}

Font::Glyph Font::Store(const GlyphField& field) {
    if (field.distances.empty()) {
        return {};
    }
    // This comes before the page test, which needs the floor of the shelf that the cell will
    // really stand on.
    if (shelfEnd_ + field.width > kPageSize) {
        shelfBottom_ = shelfTop_;
        shelfEnd_ = 0;
    }
    if (!page_ || shelfBottom_ + field.height > kPageSize) {
        page_ = Texture::Create(Bitmap(kPageSize, kFirstPageHeight));
        shelfBottom_ = shelfTop_ = shelfEnd_ = 0;
    }
    // Ends at `kPageSize` at the latest, since the test above ensures that the cell fits there. A
    // cell 70 high at row 100 needs 170 rows, so a page of 128 grows to 256.
    while (shelfBottom_ + field.height > page_->Height()) {
        GrowPage();
    }
    const PixelRect cell{shelfEnd_, shelfBottom_, field.width, field.height};
    shelfEnd_ = cell.Right() + kGap;
    shelfTop_ = Max(shelfTop_, cell.Top() + kGap);

    Bitmap& pixels = page_->Edit(cell);
    auto distance = field.distances.begin();
    for (int y = cell.y; y < cell.Top(); ++y) {
        for (int x = cell.x; x < cell.Right(); ++x) {
            pixels.At(x, y).a = *distance++;
        }
    }
    // Worked out after any growth, because the uv is a share of the page's present height.
    const Vec2 size = ToVec2(field.width, field.height);
    return {page_, Rect::FromSize(ToVec2(cell.x, cell.y) / page_->Size(), size / page_->Size()),
            Rect::FromSize(ToVec2(field.left, field.bottom) / GlyphField::kTexelsPerEm,
                           size / GlyphField::kTexelsPerEm)};
}

void Font::GrowPage() {
    // Rows count from the bottom, so the glyphs keep their texels and only their height on the page halves.
    Bitmap pixels(kPageSize, page_->Height() * 2);
    pixels.Paste(page_->Pixels(), 0, 0);
    const Ref<Texture> grown = Texture::Create(std::move(pixels));
    for (auto& [character, glyph] : glyphs_) {
        // Compares with the old page, so `page_` may change only after the loop. Row 64 is 0.5 of
        // 128 rows and 0.25 of 256.
        if (glyph.texture == page_) {
            glyph.texture = grown;
            glyph.uv.min.y /= 2;
            glyph.uv.max.y /= 2;
        }
    }
    page_ = grown;
}

} // namespace wenla
