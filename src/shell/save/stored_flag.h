/// Yes-or-no facts in the stored settings, kept as 1 and 0.
#pragma once

#include <string_view>

namespace wenla {

/// True only for exactly 1.
bool ReadFlag(std::string_view key, bool fallback = false);
void WriteFlag(std::string_view key, bool value);

} // namespace wenla
