/*
 * Turns a source text into styled characters in one pass from left to right. At each '<' the
 * reader looks for a tag and tries to apply it; a tag that it can't apply is read as ordinary
 * text. Colours and sizes stay on two separate stacks while they are open, and every character
 * that is added takes the top of each. Plain text skips all this and keeps its tags visible.
 */
#include "engine/text/markup.h"

#include "engine/core/lists.h"
#include "engine/core/text_tools.h"

namespace wenla {
namespace {

/// Keeps a stray '<' in a long log from being searched to its end.
constexpr size_t kLongestTag = 48;

std::string_view Unquoted(std::string_view value) {
    value = Trim(value);
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Good for one `Read`, which moves the result out and leaves the stacks and the offset as they
// are. The icon names are held by reference and must outlive the reader.
class MarkupReader {
public:
    MarkupReader(float textSize, const std::vector<std::string>& iconNames)
        : textSize_(textSize), iconNames_(iconNames) {}

    std::vector<StyledCharacter> Read(std::u32string_view source) {
        for (size_t at = 0; at < source.size(); ++at) {
            const size_t length =
                source[at] == U'<' ? source.substr(at, kLongestTag).find(U'>') : std::u32string_view::npos;
            const size_t added = text_.size();
            // If this fails, just the '<' is added and reading goes on behind it, so in "a < b
            // <color=grey>" the second '<' still opens its tag. An empty "<>" fails too, so
            // `source[at + 1]` below is a character of the tag.
            if (length != std::u32string_view::npos &&
                ApplyTag(FromCharacters(source.substr(at + 1, length - 1)))) {
                const bool closes = source[at + 1] == U'/';
                at += length;
                // A closing tag belongs to what it follows, an opening one to what follows it.
                if (closes || text_.size() > added) {
                    // In "a<color=grey>b</color>c" the offsets are 0 for a, 1 for b and 22 for c:
                    // a cut before b drops the opening tag, and a cut before c keeps the closing
                    // one.
                    offset_ = static_cast<int>(at + 1);
                }
            } else {
                const bool hasIcons = !iconNames_.empty();
                Add(source[at], hasIcons ? IndexOf(iconNames_, FromCharacters(source.substr(at, 1)))
                                         : StyledCharacter::kNoIcon);
                offset_ = static_cast<int>(at + 1);
            }
        }
        return std::move(text_);
    }

private:
    void Add(char32_t code, int icon) {
        text_.push_back({code, icon, scales_.empty() ? 1 : scales_.back(),
                         colors_.empty() ? std::nullopt : std::optional(colors_.back()), offset_});
    }

    bool ApplyTag(std::string_view tag) {
        if (tag == "/color") {
            return Close(colors_);
        }
        if (tag == "/size") {
            return Close(scales_);
        }

        const size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return false;
        }
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "color") {
            return Open(colors_, Color::Parse(value));
        }
        // The innermost size replaces the outer one and isn't multiplied by it: 50% within 200%
        // gives 0.5.
        if (name == "size") {
            return Open(scales_, ParseScale(value));
        }

        const int icon = name == "icon" ? IndexOf(iconNames_, value) : StyledCharacter::kNoIcon;
        if (icon != StyledCharacter::kNoIcon) {
            Add(0, icon);
        }
        return icon != StyledCharacter::kNoIcon;
    }

    std::optional<float> ParseScale(std::string_view value) const {
        const bool percent = !value.empty() && value.back() == '%';
        const std::optional<double> number = ParseNumber(percent ? value.substr(0, value.size() - 1) : value);
        if (!number || *number <= 0 || textSize_ <= 0) {
            return std::nullopt;
        }
        // For a text of size 48, "30" gives 0.625 and "120%" gives 1.2.
        return static_cast<float>(*number) / (percent ? 100 : textSize_);
    }

    template <class T>
    static bool Open(std::vector<T>& open, const std::optional<T>& value) {
        if (value) {
            open.push_back(*value);
        }
        return value.has_value();
    }

    /// A page cut from a longer text may close what the page before it opened.
    template <class T>
    static bool Close(std::vector<T>& open) {
        // With nothing open the tag still counts as applied, so it vanishes from the text instead
        // of being shown.
        if (!open.empty()) {
            open.pop_back();
        }
        return true;
    }

    float textSize_;
    const std::vector<std::string>& iconNames_;
    std::vector<StyledCharacter> text_;
    std::vector<Color> colors_;
    std::vector<float> scales_;
    int offset_ = 0;
};

} // namespace

std::vector<StyledCharacter> ReadMarkup(std::u32string_view source, float textSize,
                                        const std::vector<std::string>& iconNames) {
    return MarkupReader(textSize, iconNames).Read(source);
}

std::vector<StyledCharacter> ReadPlainText(std::u32string_view source) {
    std::vector<StyledCharacter> text;
    for (char32_t code : source) {
        // The count is taken before the push, so it equals the character's own index.
        text.push_back({.code = code, .color = {}, .sourceOffset = Count(text)});
    }
    return text;
}

} // namespace wenla
