/*
 * Finds stickers by id and checks that the pack is complete and in order. That order lets other
 * code use an id directly as an index.
 */
#include "story/rewards/stickers_pack.h"

#include "engine/render/sprite.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "story/rewards/achievements_config.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace wenla {

void Sticker::Describe(TypeTable<Sticker>& type) {
    type.Field("id", &Sticker::id).Required("image", &Sticker::image);
}

void StickersPack::Describe(TypeTable<StickersPack>& type) {
    type.Required("stickers", &StickersPack::stickers);
}

// Compares ids instead of indexing, so it does not depend on the order. The reference points into
// the pack's vector and lasts until that changes.
const Sticker& StickersPack::WithId(int id) const {
    const auto sticker =
        std::find_if(stickers.begin(), stickers.end(), [id](const Sticker& each) { return each.id == id; });
    if (sticker == stickers.end()) {
        throw std::out_of_range("no sticker " + std::to_string(id));
    }
    return *sticker;
}

void StickersPack::Validate(ContentCheck& check) const {
    check.Expect(Count(stickers) == AchievementsConfig::stickersCount, "needs {} stickers",
                 AchievementsConfig::stickersCount);
    // Also catches duplicates: with ids 0, 1, 1 the last one stands at position 2 and is reported.
    for (int position = 0; position < Count(stickers); ++position) {
        check.Expect(stickers[position].id == position, "sticker {} is out of order", stickers[position].id);
    }
}

} // namespace wenla
