/// The digest for checking a download against someone who might want to forge it.
#pragma once

#include <string>
#include <string_view>

namespace wenla {

/// 64 lower-case hexadecimal digits.
std::string Sha256(std::string_view bytes);

} // namespace wenla
