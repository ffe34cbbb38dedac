/// How every exit leaves a salon.
#pragma once

#include <string>

namespace wenla {

inline constexpr const char* kSalonExitScene = "RoadMap";

/// Behind the clouds.
void LeaveSalonFor(const std::string& scene);

} // namespace wenla
