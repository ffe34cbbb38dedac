/// The fingerprint by which baked content is named and checked.
#pragma once

#include <string>
#include <string_view>

namespace wenla {

/// 32 hexadecimal digits.
std::string ContentHash(std::string_view bytes);

/// `bytes` behind their own hash, so that damage shows.
std::string Seal(std::string_view bytes);
/// What `Seal` was given, as a view into `sealed`. Throws `DamagedData` when the hash does not match.
std::string_view Unseal(std::string_view sealed);

} // namespace wenla
