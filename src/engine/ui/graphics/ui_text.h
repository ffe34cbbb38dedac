/// Shows a text, or a term in the player's language, in its object's rectangle.
#pragma once

#include "engine/core/lists.h"
#include "engine/localization/term.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/ui_graphic.h"
#include "engine/ui/placement.h"

#include <memory>

namespace wenla {

class Font;
class Sprite;

/// It is centred, wraps, shrinks to fit and lets presses through, unless told otherwise. Everything here
/// answers at once, on inactive objects too.
class UiText final : public UiGraphic {
public:
    /// The default font when not set.
    Ref<Font> font;
    /// The height of an em, in interface units.
    float size = 48;
    /// Half of `size` when not set.
    std::optional<float> minSize;
    Spot align;
    /// Between the rectangle and the text.
    Margins padding;
    float lineSpacing = 1;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Shrink;
    /// Whether tags are read: see markup.h.
    bool markup = true;
    /// By name, for `<icon=name>`. One that is named by a single character replaces that character.
    OrderedMap<std::string, Ref<Sprite>> icons;
    /// Widths and offsets are in ems, so they suit any size. The weight thickens the letters.
    float weight = 0;
    Color outline = Color::Clear();
    float outlineWidth = 0.08f;
    Color shadow = Color::Clear();
    Vec2 shadowOffset{0, -0.07f};

    UiText();
    ~UiText() override;

    /// What it shows now, tags included.
    std::string Text() const;
    /// Drops the term.
    void SetText(std::string text);
    /// From now on it follows the language.
    void SetTerm(Term term) { term_ = std::move(term); }
    /// As the player reads it: without tags, and without the lines that are cut.
    std::string ShownText() const;

    /// How many characters from the start of `text` its rectangle has room for, tags and the blanks after
    /// the last word included. Never 0 for a text that is not empty, so paging always ends.
    int FittingCharacters(std::string_view text) const;
    int FittingCharacters() const { return FittingCharacters(Text()); }
    /// Those characters.
    std::string FittingText(std::string_view text) const;

    /// For a text field: a writing mark before that character, or none.
    void SetCaret(std::optional<int> index) { caret_ = index; }
    /// The gap between characters that is nearest to a point of its own space.
    int CaretNear(Vec2 point) const;
    /// For a text field: marks the characters from the first gap up to the second, or nothing. Gaps count
    /// as `CaretNear` does.
    void SetSelection(std::optional<std::pair<int, int>> gaps) { selection_ = gaps; }
    /// As `ShownText`, from one gap up to another.
    std::string ShownBetween(int from, int to) const;

    std::optional<Vec2> NaturalSize(std::optional<float> width, std::optional<float> height) const override;
    void Draw(DrawList& list, const UiView& view) const override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<UiText>& type);

private:
    struct Cache;

    Font& UsedFont() const;
    const TextLayout& LaidOut(Cache& cache, std::string_view text, Vec2 box, TextOverflow how) const;
    const TextLayout& Shown(const Rect& area) const;
    std::vector<Ref<Sprite>> IconSprites() const;
    void DrawCaret(DrawList& list, const TextLayout& layout, Color tint) const;
    void DrawSelection(DrawList& list, const TextLayout& layout) const;

    std::string text_;
    Term term_;
    std::optional<int> caret_;
    std::optional<std::pair<int, int>> selection_;
    std::unique_ptr<Cache> shown_;
    std::unique_ptr<Cache> measured_;
};

} // namespace wenla
