/// Reads a command's or a program's words from left to right.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

/// The words do not fit what they were given to.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct KeyValue {
    std::string key;
    std::string value;
};

/// Each `Take...` throws a `UsageError` when its word is missing or malformed.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}
    /// Splits as a shell does: quotes, backslashes, and `#` for a comment.
    static Arguments FromLine(std::string_view line);

    bool IsEmpty() const { return next_ == words_.size(); }
    std::size_t Count() const { return words_.size() - next_; }

    /// `what` names the word for the error: "a target".
    std::string Take(std::string_view what);
    /// Takes the next word only if it is `word`.
    bool TakeIf(std::string_view word);
    /// All that is left, joined by blanks.
    std::string TakeRest(std::string_view what);
    /// When the last word but one is `keyword`, takes both, and gives the last to be read.
    std::optional<Arguments> TakeEnding(std::string_view keyword);
    double TakeSeconds();
    PixelSize TakeSize();
    KeyValue TakeKeyValue();
    void ExpectEnd() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

} // namespace wenla
