/// Who may switch the developer tool on. It is configuration, and the game ships with none.
#pragma once

#include "engine/core/enums.h"
#include "engine/types/describe.h"

namespace wenla {

WENLA_ENUM(SwypeType, None, Up, Down, Left, Right, Tap)

struct TrustedDevicesData {
    static constexpr std::string_view kAddress = "AppConfig/DeveloperAccess";

    std::vector<std::string> DevicesIds;
    /// Ten strokes that work on any device, for the run.
    std::vector<SwypeType> SwypeCode;

    /// Empty when the resource is missing or malformed.
    static TrustedDevicesData Load();
    static bool HasThisDevice();

    static void Describe(TypeTable<TrustedDevicesData>& type);
};

} // namespace wenla
