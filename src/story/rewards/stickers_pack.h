/// The pictures of the sticker collection.
#pragma once

#include "engine/assets/address.h"
#include "engine/assets/asset.h"
#include "engine/types/describe.h"

namespace wenla {

class Sprite;

struct Sticker {
    int id = 0;
    /// Downloaded with the reward room, or for the daily window.
    Address<Sprite> image;

    static void Describe(TypeTable<Sticker>& type);
};

class StickersPack final : public Asset {
public:
    /// Each at the position of its id.
    std::vector<Sticker> stickers;

    /// Out of range when the pack has none with that id.
    const Sticker& WithId(int id) const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<StickersPack>& type);
};

} // namespace wenla
