/*
 * Loads the configuration named after the app id, here "AppConfig/org.example.wenla", while the
 * provider is constructed, and then only hands out references to it.
 */
#include "frame/config/app_config_provider.h"

#include "engine/core/format.h"
#include "frame/config/app_static.h"
#include "frame/util/json_resource.h"

#include <stdexcept>

namespace wenla {

AppConfigProvider::AppConfigProvider() {
    const std::string address = Format("AppConfig/{}", AppStatic::UniqueAppId);
    // The type needs its namespace, because inside this class `AppConfig` means the method.
    std::optional<wenla::AppConfig> config = ReadJsonResource<wenla::AppConfig>(address);
    if (!config) {
        // Throwing here means that no provider ever exists without a configuration that was read.
        throw std::runtime_error(Format("the app configuration '{}' is missing or malformed", address));
    }
    config_ = std::move(*config);
}

} // namespace wenla
