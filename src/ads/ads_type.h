/// The formats of advertisement.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

WENLA_ENUM(AdsType, Unknown, Banner, Interstitial, Reward, RewardedInterstitial, AppOpen)

} // namespace wenla
