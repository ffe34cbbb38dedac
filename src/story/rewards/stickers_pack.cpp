#include "story/rewards/stickers_pack.h"

#include "engine/render/sprite.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "story/rewards/achievements_config.h"

namespace wenla {

void Sticker::Describe(TypeTable<Sticker>& type) {
    type.Field("id", &Sticker::id).Required("image", &Sticker::image);
}

void StickersPack::Describe(TypeTable<StickersPack>& type) {
    type.Required("stickers", &StickersPack::stickers);
}

void StickersPack::Validate(ContentCheck& check) const {
    check.Expect(Count(stickers) == AchievementsConfig::stickersCount, "needs {} stickers",
                 AchievementsConfig::stickersCount);
    for (int position = 0; position < Count(stickers); ++position) {
        check.Expect(stickers[position].id == position, "sticker {} is out of order", stickers[position].id);
    }
}

} // namespace wenla
