/*
 * Hands the component types of the rewards to the type registry in three groups: the room, the
 * stickers and the daily window.
 */
#include "story/rewards/reward_types.h"

#include "engine/types/type_registry.h"
#include "story/rewards/daily/daily_reward_box.h"
#include "story/rewards/daily/daily_reward_panel.h"
#include "story/rewards/daily/show_collection_item_panel.h"
#include "story/rewards/room/button_reward_room.h"
#include "story/rewards/room/reward_box.h"
#include "story/rewards/room/reward_builder.h"
#include "story/rewards/room/reward_item_panel.h"
#include "story/rewards/room/reward_room.h"
#include "story/rewards/room/sticker_panel.h"
#include "story/rewards/stickers_pack.h"

namespace wenla {

// RewardItemClickHandler is listed here although RewardRoom also adds it from code, to trophies
// that come without one.
void RegisterRewardTypes(TypeRegistry& types) {
    types
        .Add<RewardRoom, RewardBox, RewardItemClickHandler, RewardItemPanel, ButtonRewardRoom,
             RewardBuilder>()
        .Add<StickersPack, StickerPanel, StickerOnScroll>()
        .Add<DailyRewardPanel, DailyRewardBox, ShowCollectionItemPanel>();
}

} // namespace wenla
