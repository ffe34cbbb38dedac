/*
 * Trims, splits, joins, replaces, parses and recases text, and converts between UTF-8 and code
 * points. The functions keep no state. Those that go byte by byte still suit UTF-8, since the
 * bytes of a longer character are all 0x80 or above and cannot be mistaken for an ASCII letter or
 * separator. Trim prepares text for the number parsers, and EditDistance on lower-case copies
 * ranks the candidates of Suggestion.
 */
#include "engine/core/text_tools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace wenla {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= from && letter <= from + ('z' - 'a')) {
            // From 'A' to 'a', the letter 'C' is 67 - 65 + 97 = 99, which is 'c'.
            letter = static_cast<char>(letter - from + to);
        }
    }
    return shifted;
}

// Counts the fewest bytes to insert, remove or replace, keeping a single row of the usual table.
// After each letter of a, row[column] is the cost of turning the part read so far into the first
// column letters of b. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, so the distance is 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t column = 1; column < row.size(); ++column) {
            const std::size_t replaced = diagonal + (letter == b[column - 1] ? 0 : 1);
            // Saved before it is overwritten, as the next column needs the value from the previous
            // row.
            diagonal = row[column];
            row[column] = std::min({replaced, row[column] + 1, row[column - 1] + 1});
        }
    }
    return row.back();
}

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    // The smallest character that needs each number of following bytes. The text must not be
    // empty.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0xC0 || lead > 0xF4) {
        return lead < 0x80 ? lead : kReplacementCharacter;
    }
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask drops the length bits of the lead byte. For E2 82 AC it leaves 2, and the loop
    // makes that 0x82 and then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int index = 0; index < following; ++index) {
        // The offending byte stays in the text and starts the next character: E2 41 gives U+FFFD
        // and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // C1 81 would spell 0x41 in two bytes; being below 0x80, it is refused.
    return character < kSmallest[following] || character > 0x10FFFF || isSurrogate ? kReplacementCharacter
                                                                                   : character;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text give one empty piece, and "a,,b" give three.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) {
            joined += separator;
        }
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would be found at 0 forever, so it changes nothing. Replacements are
    // not searched again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses "12a" by its end and a number too large for int by its error. A leading plus is
    // refused too, as from_chars does not take one.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::string digits(Trim(text));
    // Keeps out "inf", "nan" and hexadecimal, which strtod would accept.
    if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // "1-2" passes the test above but stops at the minus; "1e999" overflows to infinity.
    return *end == '\0' && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::u32string ToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeCharacter(text);
    }
    return characters;
}

std::string FromCharacters(std::u32string_view characters) {
    constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        const int following = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : character >= 0x80 ? 1 : 0;
        // For 0x20AC, with two bytes following, the lead is 0xE0 | 2 = E2, and the loop adds 82
        // and AC.
        text += static_cast<char>(kLeads[following] | character >> 6 * following);
        for (int index = following - 1; index >= 0; --index) {
            text += static_cast<char>(0x80 | (character >> 6 * index & 0x3F));
        }
    }
    return text;
}

std::string Suggestion(std::string_view name, const std::vector<std::string>& known) {
    // A name of 6 letters starts at 4, so at most 3 edits are accepted. Each match lowers the
    // limit, and of equally near candidates the first wins.
    std::size_t nearest = name.size() / 3 + 2;
    std::string suggestion;
    for (const std::string& candidate : known) {
        if (const std::size_t distance = EditDistance(ToLower(name), ToLower(candidate));
            distance < nearest) {
            nearest = distance;
            suggestion = "; did you mean '" + candidate + "'?";
        }
    }
    return suggestion;
}

} // namespace wenla
