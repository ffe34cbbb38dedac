/// What the networks are told about the game.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

WENLA_ENUM(BannerPos, TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CENTER_LEFT,
           CENTER_CENTER, CENTER_RIGHT)

WENLA_ENUM(GameTypeId, DressUp, Quest)

struct AdServiceConfig {
    /// The layouts that keep clear of the banner count on this.
    static constexpr BannerPos BANNER_ORIENTATION = BannerPos::TOP_CENTER;
    static constexpr GameTypeId GameType = GameTypeId::DressUp;
    /// The game does without the device's advertising id.
    static constexpr bool GooglePlay_Use_RemovePermission_AD_ID = true;
};

} // namespace wenla
