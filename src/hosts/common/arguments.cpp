/*
 * Splits a line into words and hands them out in order. next_ marks the first word not yet taken,
 * and it moves on before a word is parsed, so a malformed word is already used up when its
 * UsageError is thrown. A caller takes what it expects and ends with ExpectEnd, which rejects
 * leftovers.
 */
#include "hosts/common/arguments.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <cctype>
#include <cmath>
#include <utility>

namespace wenla {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

/// Reads a quoted piece of a word from `at`, which is its opening quote, and returns its closing one.
std::size_t ReadQuoted(std::string_view line, std::size_t at, std::string& word) {
    const char quote = line[at];
    for (++at; at < line.size(); ++at) {
        if (line[at] == quote) {
            return at;
        }
        // Between double quotes a backslash escapes only a double quote or another backslash and
        // otherwise stays in the word; between single quotes it is always an ordinary letter.
        const bool escapes = quote == '"' && line[at] == '\\' && at + 1 < line.size() &&
                             (line[at + 1] == '"' || line[at + 1] == '\\');
        word += line[escapes ? ++at : at];
    }
    throw UsageError(Format("the quote {} is never closed", quote));
}

bool IsBlank(char letter) {
    // The cast is needed because isspace is undefined for negative values, which a plain char may
    // hold.
    return std::isspace(static_cast<unsigned char>(letter)) != 0;
}

} // namespace

Arguments Arguments::FromLine(std::string_view line) {
    std::vector<std::string> words;
    // A # starts a comment only where a word would begin: a#b stays one word.
    for (std::size_t at = 0; at < line.size() && line[at] != '#';) {
        if (IsBlank(line[at])) {
            ++at;
            continue;
        }
        // Added before any letter is read, so an empty pair of quotes still yields an empty word.
        std::string& word = words.emplace_back();
        for (; at < line.size() && !IsBlank(line[at]); ++at) {
            if (line[at] == '"' || line[at] == '\'') {
                // Resumes at the closing quote, which the loop steps over, so adjoining pieces
                // form one word: a"b c"d gives "ab cd".
                at = ReadQuoted(line, at, word);
            } else {
                // The letter after a backslash is taken as it is, even a blank or a quote; a
                // backslash that ends the line is kept.
                word += line[line[at] == '\\' && at + 1 < line.size() ? ++at : at];
            }
        }
    }
    return Arguments(std::move(words));
}

std::string Arguments::Take(std::string_view what) {
    if (IsEmpty()) {
        throw UsageError(Format("{} is missing", what));
    }
    return words_[next_++];
}

bool Arguments::TakeIf(std::string_view word) {
    const bool matches = !IsEmpty() && words_[next_] == word;
    next_ += matches ? 1 : 0;
    return matches;
}

std::string Arguments::TakeRest(std::string_view what) {
    std::string rest = Take(what);
    while (!IsEmpty()) {
        rest += ' ' + words_[next_++];
    }
    return rest;
}

std::optional<Arguments> Arguments::TakeEnding(std::string_view keyword) {
    if (Count() < 2 || words_[words_.size() - 2] != keyword) {
        return std::nullopt;
    }
    Arguments last({words_.back()});
    // At least two words were untaken, so the shorter list still reaches next_, as IsEmpty and
    // Count require.
    words_.resize(words_.size() - 2);
    return last;
}

double Arguments::TakeSeconds() {
    const std::string word = Take("a number of seconds");
    const std::optional<double> seconds = ParseNumber(word);
    // The finite check also stops NaN, which would pass the comparison with 0.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
        throw UsageError(Format("'{}' is not a number of seconds", word));
    }
    return *seconds;
}

PixelSize Arguments::TakeSize() {
    const std::string word = Take("a size");
    const std::vector<std::string> sides = Split(word, 'x');
    // An unreadable side becomes 0 and fails the range check. The count of sides stops "100",
    // whose single piece would serve as both, and "100x200x300".
    const PixelSize size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (sides.size() != 2 || !fits(size.width) || !fits(size.height)) {
        throw UsageError(Format("'{}' is not a size such as 1080x1920", word));
    }
    return size;
}

KeyValue Arguments::TakeKeyValue() {
    const std::string word = Take("KEY=VALUE");
    const std::size_t equals = word.find('=');
    // The first equals sign divides the word: a=b=c gives the key a and the value b=c, and a=
    // gives an empty value.
    if (equals == 0 || equals == std::string::npos) {
        throw UsageError(Format("'{}' is not of the form KEY=VALUE", word));
    }
    return {word.substr(0, equals), word.substr(equals + 1)};
}

void Arguments::ExpectEnd() const {
    if (!IsEmpty()) {
        throw UsageError(Format("'{}' is one word too many", words_[next_]));
    }
}

} // namespace wenla
