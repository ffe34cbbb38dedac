/// Something that a doll can wear. Its template stands in the wardrobe; the doll wears a copy.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "dressup/wardrobe/style_slots.h"
#include "engine/assets/address.h"
#include "engine/content/load_handle.h"
#include "engine/core/color.h"
#include "shell/input/checked_behaviour.h"

namespace wenla {

class ColorizedSprite;
class Sprite;
class SpriteRenderer;

/// Saved outfits know it by the name of its object.
class EquippableItem final : public CheckedBehaviour {
public:
    std::vector<Slot> neededSlots;
    /// The icon is `iconRef`, loaded when it is shown; else this; else the item's first sprite.
    Ref<Sprite> iconSprite;
    Address<Sprite> iconRef;
    /// Without it, windows show a snapshot of the item in place of its icon.
    bool useCustomIcon = false;
    Vec2 iconLocalScale{1, 1};
    Color iconColor;
    /// Left out, it is the one on its own object, if there is one.
    Ref<ColorizedSprite> colorizedSprite;
    /// Worn below the doll's head object.
    bool inHead = false;
    /// An empty list counts for every style, without hearts.
    std::vector<StyleSlots> styleSlots;
    std::vector<TypeItem> typeItem;
    /// The story opens it together with its category.
    bool openWithSaloon = false;
    /// Left out of its category's list.
    bool hidden = false;
    int hartsWeight = 0;
    int price = 550;
    /// The rewards that unlock it.
    int rewardCount = 0;
    /// Neither authored nor saved, and nothing sets it: only the numbered lists of worn items compare it.
    std::string id;

    bool locking() const { return rewardCount > 0; }
    bool inapp() const { return price > 0; }
    /// The rewards that are still needed.
    int coutRewardtoUnlock() const;
    /// Adds to that count, and unlocks the item when none is left.
    void ChangeRewardsToUnlock(int change);
    Vec2 specialPoint() const { return Position(); }

    /// Leaves both as they are when the item has no picture at all.
    void GetIcon(Ref<Sprite>& sprite, Color& color) const;
    /// The caller releases the handle. After a failure nothing is called.
    LoadHandle LoadIconAsync(Callback<Ref<Sprite>> onLoaded) const;
    /// Whether all its sprites are on the device.
    bool CheckDownloadStatus() const;
    void SetPrice();
    /// Shows as many of these as it has hearts.
    void ShowHearts(const std::vector<Ref<SceneObject>>& hearts) const;

    static Ref<EquippableItem> GetEquippableItemToWhichSpriteBelongs(const Ref<SpriteRenderer>& renderer);

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<EquippableItem>& type);
};

} // namespace wenla
