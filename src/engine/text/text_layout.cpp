/*
 * Breaks a text into lines and sets its characters in a box, at a size that may first be shrunk to
 * fit. The advances are measured once in ems, so each trial size only repeats the line breaking.
 * Lines are taken one after another and stacked downward from the top of the first; the final pass
 * aligns them in the box and turns their heights into pens that count upward from its bottom left.
 * The lines cover the text without gaps, so the end of one is the start of the next.
 */
#include "engine/text/text_layout.h"

#include "engine/text/typeface.h"

#include <algorithm>

namespace wenla {
namespace {

/// Comfortaa's own measures set lines too close for young readers.
constexpr float kLineGap = 0.14f;
/// A box sized from a text's extent must hold that text despite rounding.
constexpr float kSlack = 0.01f;
// Each step halves the range, so between 24 and 48 the result is within 24 / 128, or about 0.19,
// of the limit.
constexpr int kShrinkSteps = 7;
constexpr float kBlanksPerTab = 4;

bool IsBlank(const StyledCharacter& character) {
    return character.icon == StyledCharacter::kNoIcon && (character.code == U' ' || character.code == U'\t' ||
                                                          character.code == U'\n' || character.code == U'\r');
}

struct Line {
    size_t begin = 0;
    size_t end = 0;
    /// Without the blanks at its end.
    float width = 0;
    /// Down from the top of the first line.
    float baseLine = 0;
    float bottom = 0;
};

// `extent` holds the widest line and the bottom of the last one. `splitsWord` tells that a word
// wider than the box was broken between its letters.
struct Lines {
    std::vector<Line> lines;
    Vec2 extent;
    bool splitsWord = false;
};

/// Measures a text once, in ems, and then breaks it at any size.
class LineBreaker {
public:
    // Keeps references to all three arguments, which must outlive it.
    LineBreaker(const std::vector<StyledCharacter>& text, const Typeface& typeface, const TextFormat& format)
        : text_(text), typeface_(typeface), format_(format) {
        advances_.reserve(text.size());
        for (size_t i = 0; i < text.size(); ++i) {
            advances_.push_back(Measure(i) * text[i].scale);
        }
    }

    float Advance(size_t index) const { return advances_[index]; }

    Lines Break(float size, float boxWidth) const {
        Lines result;
        size_t begin = 0;
        bool more = true;
        while (more) {
            Line line = TakeLine(begin, size, boxWidth, result.splitsWord);
            Stack(line, size, result);
            begin = line.end;
            // The loop runs at least once, so even an empty text has a line, which `LayOutText`
            // relies on. A final line break adds an empty line: "a\n" gives two, and `endPen` lies
            // on the second.
            more = begin < text_.size() || (line.end > line.begin && text_[line.end - 1].code == U'\n');
        }
        return result;
    }

private:
    // In ems and before the character's own scale. Kerning with the next letter is counted in the
    // advance of the first, and an icon in between prevents it. An icon without an aspect throws.
    float Measure(size_t index) const {
        const StyledCharacter& character = text_[index];
        if (character.icon != StyledCharacter::kNoIcon) {
            return format_.iconAspects.at(static_cast<size_t>(character.icon)) * TextLayout::kIconHeight +
                   2 * TextLayout::kIconMargin;
        }
        if (character.code == U'\t') {
            return kBlanksPerTab * typeface_.Advance(U' ');
        }
        if (character.code < U' ') {
            return 0;
        }
        const bool letterFollows =
            index + 1 < text_.size() && text_[index + 1].icon == StyledCharacter::kNoIcon;
        return typeface_.Advance(character.code) +
               (letterFollows ? typeface_.Kerning(character.code, text_[index + 1].code) : 0);
    }

    // The index must be at least 1. A hyphen allows a break only after a non-blank, so
    // "well-known" may part behind it while the minus of " -5" stays with its number.
    bool MayBreakBefore(size_t index) const {
        const StyledCharacter& before = text_[index - 1];
        return IsBlank(before) || (before.code == U'-' && index >= 2 && !IsBlank(text_[index - 2]));
    }

    Line TakeLine(size_t begin, float size, float boxWidth, bool& splitsWord) const {
        Line line{.begin = begin, .end = begin};
        Line atLastBreak = line;
        float pen = 0;
        for (; line.end < text_.size(); ++line.end) {
            const StyledCharacter& character = text_[line.end];
            if (character.code == U'\n') {
                ++line.end;
                break;
            }
            pen += advances_[line.end] * size;
            // Blanks move the pen but neither widen the line nor overflow it, so those at a line's
            // end may hang out of the box.
            if (IsBlank(character)) {
                continue;
            }

            // Noted before the overflow test, so that the letter that overflows can itself begin
            // the next line. With advances of 10 and a box of 35, the d of "ab cd" isn't reached:
            // c ends at 40, and the line returned is "ab " with a width of 20.
            if (line.width > 0 && MayBreakBefore(line.end)) {
                atLastBreak = line;
            }
            // The first letter is taken however narrow the box is, because the width is still 0.
            // Without that a line could stay empty and `Break` would never end.
            if (format_.wrap && line.width > 0 && pen > boxWidth + kSlack) {
                if (atLastBreak.end > begin) {
                    return atLastBreak;
                }
                splitsWord = true;
                break;
            }
            line.width = pen;
        }
        return line;
    }

    // Needs the lines in order, as each is placed below the last. With an ascent of 0.8, a descent
    // of 0.2 and size 50, the base lines are at 40 and 40 + (10 + 7 + 40) = 97. `lineSpacing`
    // scales that step but not the first line.
    void Stack(Line& line, float size, Lines& result) const {
        float tallest = line.begin == line.end ? 1.f : 0.f;
        for (size_t i = line.begin; i < line.end; ++i) {
            tallest = std::max(tallest, text_[i].scale);
        }
        const float em = tallest * size;

        line.baseLine = typeface_.Ascent() * em;
        if (!result.lines.empty()) {
            const Line& above = result.lines.back();
            const float step = above.bottom - above.baseLine + kLineGap * em + line.baseLine;
            line.baseLine = above.baseLine + step * format_.lineSpacing;
        }
        line.bottom = line.baseLine + typeface_.Descent() * em;
        result.extent = {std::max(result.extent.x, line.width), line.bottom};
        result.lines.push_back(line);
    }

    const std::vector<StyledCharacter>& text_;
    const Typeface& typeface_;
    const TextFormat& format_;
    std::vector<float> advances_;
};

float LargestFittingSize(const LineBreaker& breaker, const TextFormat& format, Vec2 box) {
    const auto fits = [&](float size) {
        const Lines broken = breaker.Break(size, box.x);
        // A split word counts as not fitting even where the box has room, so the text shrinks
        // before a word is broken.
        return !broken.splitsWord && broken.extent.x <= box.x + kSlack && broken.extent.y <= box.y + kSlack;
    };
    if (format.minSize >= format.size || fits(format.size)) {
        return format.size;
    }

    // `large` is always a size that didn't fit. `small` is one that did, or `minSize`, which is
    // never tried and is returned if nothing larger fits.
    float small = format.minSize;
    float large = format.size;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

} // namespace

TextLayout LayOutText(const std::vector<StyledCharacter>& text, const Typeface& typeface,
                      const TextFormat& format, Vec2 box) {
    const LineBreaker breaker(text, typeface, format);
    TextLayout layout;
    layout.size =
        format.overflow == TextOverflow::Shrink ? LargestFittingSize(breaker, format, box) : format.size;
    Lines broken = breaker.Break(layout.size, box.x);
    layout.extent = broken.extent;

    // The search starts at the second line, so `std::prev` has a line to return.
    const auto firstOutside = std::find_if(broken.lines.begin() + 1, broken.lines.end(),
                                           [&](const Line& line) { return line.bottom > box.y + kSlack; });
    // Read before the erase, which makes `firstOutside` invalid. A line's end is also the count of
    // characters up to there.
    layout.fitting = static_cast<int>(std::prev(firstOutside)->end);
    if (format.overflow == TextOverflow::Cut) {
        broken.lines.erase(firstOutside, broken.lines.end());
    }

    const float height = broken.lines.back().bottom;
    // The text's top, up from the box's bottom. A text 40 high in a box of 100 has it at 40, 70 or
    // 100 for an alignment of 0, 0.5 or 1; one 140 high, centred, has it at 120 and sticks out by
    // 20 at both ends.
    const float top = height + (box.y - height) * format.align.y;
    for (const Line& line : broken.lines) {
        Vec2 pen{(box.x - line.width) * format.align.x, top - line.baseLine};
        for (size_t i = line.begin; i < line.end; ++i) {
            // The advances already include the character's scale, so it is applied here to the
            // size alone.
            const float advance = breaker.Advance(i) * layout.size;
            layout.characters.push_back({text[i], pen, advance, text[i].scale * layout.size});
            pen.x += advance;
        }
        layout.endPen = pen;
    }
    return layout;
}

} // namespace wenla
