/// The failure of a command, in words for whoever wrote the script.
#pragma once

#include "engine/core/format.h"

#include <stdexcept>

namespace wenla {

class DriveError : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveError(std::string_view pattern, const Args&... args)
        : std::runtime_error(Format(pattern, args...)) {}
};

} // namespace wenla
