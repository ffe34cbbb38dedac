/// Small operations on UTF-8 text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wenla {

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The whole text, blanks round it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);

/// "; did you mean 'x'?" when one of `known` is close to `name`, and otherwise nothing.
std::string Suggestion(std::string_view name, const std::vector<std::string>& known);

} // namespace wenla
