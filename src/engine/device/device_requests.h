/// The small records that pass between the game and the platform.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/enums.h"

#include <string>

namespace wenla {

WENLA_ENUM(Orientation, Portrait, LandscapeLeft)

struct ShareRequest {
    std::string subject{};
    std::string text{};
    /// A picture, as `Device::SaveToGallery` named it; may be empty.
    std::string file{};
};

WENLA_ENUM(ShareResult, Shared, NotShared, NotAvailable)

struct Notification {
    std::string title{};
    std::string text{};
    /// By the local clock.
    DateTime fireTime{};
    std::string channel{};
    std::string smallIcon{};
    std::string largeIcon{};
    /// Handed back to the game when the notification opens it.
    std::string data{};
    /// Given by `NotificationCenter::Schedule`.
    int id = 0;
};

} // namespace wenla
