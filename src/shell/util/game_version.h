/// What kind of build this is.
#pragma once

namespace wenla {

struct GameVersion {
    static constexpr bool RELEASE = true;
};

} // namespace wenla
