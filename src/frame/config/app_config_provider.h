/// The service that reads the game's configuration, once.
#pragma once

#include "engine/core/object.h"
#include "frame/config/app_config.h"

namespace wenla {

class IAppConfigProvider {
public:
    virtual ~IAppConfigProvider() = default;
    virtual const wenla::AppConfig& AppConfig() const = 0;
};

class AppConfigProvider final : public Object, public IAppConfigProvider {
public:
    /// Throws when the resource "AppConfig/<app id>" is missing or malformed.
    AppConfigProvider();

    const wenla::AppConfig& AppConfig() const override { return config_; }

private:
    wenla::AppConfig config_;
};

} // namespace wenla
