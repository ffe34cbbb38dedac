/*
 * Builds whole-file reading, range checking and name checking on the few operations that a host
 * supplies.
 */
#include "engine/device/data_files.h"

namespace wenla {

std::optional<std::string> DataFiles::Read(std::string_view name) const {
    const std::optional<std::int64_t> size = Size(name);
    return size ? ReadRange(name, 0, *size) : std::nullopt;
}

bool DataFiles::HoldsRange(std::string_view name, std::int64_t offset, std::int64_t length) const {
    const std::optional<std::int64_t> size = Size(name);
    // Subtracting avoids the overflow that offset + length could have. With size 10 and offset 4,
    // length may be up to 6; an offset past the end leaves a negative rest, which no length fits.
    return size && offset >= 0 && length >= 0 && length <= *size - offset;
}

bool DataFiles::IsSafeName(std::string_view name) {
    // The length is given because the second character is a NUL, which would otherwise end the
    // text.
    constexpr std::string_view kForbidden("\\\0", 2);
    if (name.find_first_of(kForbidden) != std::string_view::npos) {
        return false;
    }
    while (true) {
        const std::size_t slash = name.find('/');
        const std::string_view step = name.substr(0, slash);
        // "/a", "a//b" and "a/" each produce an empty step and are refused, as is the empty name.
        if (step.empty() || step == "." || step == "..") {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        name.remove_prefix(slash + 1);
    }
}

} // namespace wenla
