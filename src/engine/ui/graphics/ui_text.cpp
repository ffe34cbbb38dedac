/*
 * Lays out text on demand and answers drawing, measuring and editing from the result. Nearly
 * everything goes through LaidOut, which redoes the work only when the request differs from the
 * one in the cache. Drawing, the caret and the selection share one cache, while NaturalSize has
 * another, because their boxes differ and would keep replacing each other. Layout references point
 * into a cache, so they hold only until that cache is filled again. Positions in a layout count
 * placed characters, not characters of the source text.
 */
#include "engine/ui/graphics/ui_text.h"

#include "engine/core/text_tools.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/text_painter.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {
namespace {

constexpr Color kInk = Color::Rgb(0x7A3A86);
constexpr float kBoundless = 1e6f;
/// In ems from the pen.
constexpr Rect kCaretArea{{-0.03f, -0.2f}, {0.03f, 0.85f}};
/// Behind the letters, so any colour of text stays readable on it.
constexpr Color kSelectionColor{0.45f, 0.65f, 1, 0.45f};

Vec2 PenBefore(const TextLayout& layout, int index) {
    // The gap after the last character has no character of its own, so an index outside the list
    // gives the end pen.
    return HasIndex(layout.characters, index) ? layout.characters[index].pen : layout.endPen;
}

} // namespace

/// A layout, with all that it was made from.
struct UiText::Cache {
    // The key of the cache. A new setting that affects the layout must be added here, or changing
    // it would leave the old layout in place.
    struct Request {
        std::string text;
        Ref<Font> font;
        TextFormat format;
        bool markup = false;
        Vec2 box;

        bool operator==(const Request&) const = default;
    };

    Request request;
    TextLayout layout;
    std::vector<StyledCharacter> characters;
};

// The constructor and destructor are defined here because the header only declares Cache, and a
// unique_ptr needs the full type to destroy it.
UiText::UiText() : shown_(std::make_unique<Cache>()), measured_(std::make_unique<Cache>()) {
    color = kInk;
    catchesPointer = false;
}

UiText::~UiText() = default;

void UiText::Describe(TypeTable<UiText>& type) {
    type.Base<UiGraphic>()
        .Field("text", &UiText::text_)
        .Field("term", &UiText::term_)
        .Field("font", &UiText::font)
        .Field("size", &UiText::size)
        .Field("minSize", &UiText::minSize)
        .Field("align", &UiText::align)
        .Field("padding", &UiText::padding)
        .Field("lineSpacing", &UiText::lineSpacing)
        .Field("wrap", &UiText::wrap)
        .Field("overflow", &UiText::overflow)
        .Field("markup", &UiText::markup)
        .Field("icons", &UiText::icons)
        .Field("weight", &UiText::weight)
        .Field("outline", &UiText::outline)
        .Field("outlineWidth", &UiText::outlineWidth)
        .Field("shadow", &UiText::shadow)
        .Field("shadowOffset", &UiText::shadowOffset)
        .State("shown", &UiText::ShownText)
        .Operation("SetText", &UiText::SetText);
}

void UiText::Validate(ContentCheck& check) const {
    check.Expect(size > 0 && minSize.value_or(size) > 0, "a text's size and minSize must be above zero");
    // LaidOut reads each icon's sprite for its proportions, so a name alone is not enough.
    for (const auto& [name, sprite] : icons) {
        check.Expect(bool(sprite), "the icon '{0}' has no sprite", name);
    }
}

std::string UiText::Text() const {
    return term_ ? term_.Text() : text_;
}

void UiText::SetText(std::string text) {
    text_ = std::move(text);
    // Text prefers a term to the plain string, so the new text would stay hidden if the term were
    // kept.
    term_ = {};
}

std::string UiText::ShownText() const {
    std::u32string shown;
    for (const PlacedCharacter& placed : Shown(Area()).characters) {
        if (placed.character.code != 0) {
            shown += placed.character.code;
        }
    }
    return FromCharacters(shown);
}

int UiText::FittingCharacters(std::string_view text) const {
    // A cache of its own, so that trying out a text does not replace the layout on show.
    Cache cache;
    const int fitting = LaidOut(cache, text, padding.Inside(Area()).Size(), overflow).fitting;
    // The fitting count refers to characters after the tags are read; sourceOffset leads back to
    // the place in the source. An index past the end means that everything fits, so the whole
    // length is returned.
    return HasIndex(cache.characters, fitting) ? cache.characters[fitting].sourceOffset
                                               : static_cast<int>(ToCharacters(text).size());
}

std::string UiText::FittingText(std::string_view text) const {
    // Cuts whole characters rather than bytes, in the same unit that FittingCharacters counts.
    return FromCharacters(ToCharacters(text).substr(0, static_cast<size_t>(FittingCharacters(text))));
}

int UiText::CaretNear(Vec2 point) const {
    const Rect area = Area();
    const TextLayout& layout = Shown(area);
    // Moves the point into the layout's space and down by the middle of the caret, 0.325 em or
    // 15.6 units at size 48. A point halfway up a letter is thus compared with the pen of its own
    // line.
    const Vec2 wanted = point - padding.Inside(area).min - kCaretArea.Center() * layout.size;
    // The nearest line first, and then the nearest gap on it.
    const auto miss = [&](int index) {
        const Vec2 offset = PenBefore(layout, index) - wanted;
        // Pairs compare their first member first, so the distance across lines decides before the
        // distance along one.
        return std::pair(Abs(offset.y), Abs(offset.x));
    };
    int nearest = 0;
    // Runs one past the last character to include the gap at the end. On a tie the earlier gap
    // stays.
    for (int index = 1; index <= Count(layout.characters); ++index) {
        if (miss(index) < miss(nearest)) {
            nearest = index;
        }
    }
    return nearest;
}

std::string UiText::ShownBetween(int from, int to) const {
    const TextLayout& layout = Shown(Area());
    std::u32string shown;
    // The gaps may come in either order and lie outside the text: 5 and -2 on four characters give
    // 0 to 3.
    for (int index = Max(Min(from, to), 0); index < Min(Max(from, to), Count(layout.characters)); ++index) {
        const StyledCharacter& character = layout.characters[index].character;
        if (character.icon == StyledCharacter::kNoIcon) {
            shown += character.code;
        }
    }
    return FromCharacters(shown);
}

std::optional<Vec2> UiText::NaturalSize(std::optional<float> width, std::optional<float>) const {
    // The padding is taken off the width here and added back to the result. Without a width the
    // box is wide enough that ordinary lines do not wrap; the height asked for is ignored.
    const Vec2 box{width ? *width - padding.Total().x : kBoundless, 0};
    return LaidOut(*measured_, Text(), box, TextOverflow::Spill).extent + padding.Total();
}

void UiText::Draw(DrawList& list, const UiView& view) const {
    const TextLayout& layout = Shown(view.area);
    const Affine toScreen = view.toScreen * Affine{.offset = padding.Inside(view.area).min};
    // The order sets what covers what: selection, letters, caret. The caret sets no transform
    // itself and is drawn with the one in force after PaintText.
    if (selection_) {
        list.SetTransform(toScreen);
        DrawSelection(list, layout);
    }
    PaintText(list, toScreen, layout, UsedFont(), IconSprites(),
              {color, view.tint, weight, outlineWidth, outline, shadowOffset, shadow});
    if (caret_) {
        DrawCaret(list, layout, color * view.tint);
    }
}

Font& UiText::UsedFont() const {
    return font ? *font : *Font::Default();
}

const TextLayout& UiText::LaidOut(Cache& cache, std::string_view text, Vec2 box, TextOverflow how) const {
    TextFormat format{size, minSize.value_or(size / 2), lineSpacing, wrap, how, align.fraction, {}};
    // Aspects here, the names below and the sprites of IconSprites are matched by position, so all
    // three loops must walk the icons in the same order.
    for (const auto& [name, sprite] : icons) {
        format.iconAspects.push_back(sprite->Size().x / sprite->Size().y);
    }

    // Holds the font actually used, not the setting, so a change of the default font also counts
    // as a difference. A fresh cache has no font, which makes its first request always differ.
    Cache::Request request{std::string(text), UsedFont(), std::move(format), markup, box};
    if (request != cache.request) {
        std::vector<std::string> iconNames;
        for (const auto& [name, sprite] : icons) {
            iconNames.push_back(name);
        }
        const std::u32string source = ToCharacters(text);
        cache.characters = markup ? ReadMarkup(source, size, iconNames) : ReadPlainText(source);
        cache.layout = LayOutText(cache.characters, request.font->Face(), request.format, box);
        // Moved last, since the layout call above still reads the font and the format from it.
        cache.request = std::move(request);
    }
    return cache.layout;
}

const TextLayout& UiText::Shown(const Rect& area) const {
    return LaidOut(*shown_, Text(), padding.Inside(area).Size(), overflow);
}

std::vector<Ref<Sprite>> UiText::IconSprites() const {
    std::vector<Ref<Sprite>> sprites;
    for (const auto& [name, sprite] : icons) {
        sprites.push_back(sprite);
    }
    return sprites;
}

void UiText::DrawSelection(DrawList& list, const TextLayout& layout) const {
    // Needs a selection to be set, as Draw checks. A selection dragged backwards is put in order
    // first.
    const auto [from, to] = std::minmax(selection_->first, selection_->second);
    for (int index = Max(from, 0); index < Min(to, Count(layout.characters)); ++index) {
        const PlacedCharacter& placed = layout.characters[index];
        const Vec2 pen = placed.pen;
        // One box for each character, as wide as its advance and as tall as the caret: at size 48
        // from 9.6 below the pen to 40.8 above it.
        list.AddRect({},
                     {{pen.x, pen.y + kCaretArea.min.y * layout.size},
                      {pen.x + placed.advance, pen.y + kCaretArea.max.y * layout.size}},
                     {}, kSelectionColor);
    }
}

void UiText::DrawCaret(DrawList& list, const TextLayout& layout, Color tint) const {
    // Needs a caret to be set; an index past the text puts it at the end pen.
    const Vec2 pen = PenBefore(layout, *caret_);
    list.AddRect({}, {pen + kCaretArea.min * layout.size, pen + kCaretArea.max * layout.size}, {}, tint);
}

} // namespace wenla
