/*
 * Gives an item its content checks, its icon, its price and its unlocking. The authored fields are
 * the template's data, while the count of rewards still needed is read from and written to Prefs,
 * so it can differ from rewardCount. Pictures come either at once through GetIcon or later through
 * LoadIconAsync.
 */
#include "dressup/wardrobe/equippable_item.h"

#include "dressup/wardrobe/colorized_sprite.h"
#include "dressup/wardrobe/formuls.h"
#include "engine/content/catalogue.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/content/sprites/dynamic_addressable_sprite.h"
#include "shell/save/prefs.h"

namespace wenla {

void EquippableItem::Describe(TypeTable<EquippableItem>& type) {
    type.Base<CheckedBehaviour>()
        .Required("neededSlots", &EquippableItem::neededSlots)
        .Marked(IsArray)
        .Field("iconSprite", &EquippableItem::iconSprite)
        .Field("iconRef", &EquippableItem::iconRef)
        .Field("useCustomIcon", &EquippableItem::useCustomIcon)
        .Field("iconLocalScale", &EquippableItem::iconLocalScale)
        .Field("iconColor", &EquippableItem::iconColor)
        .Field("colorizedSprite", &EquippableItem::colorizedSprite)
        .Field("inHead", &EquippableItem::inHead)
        .Field("styleSlots", &EquippableItem::styleSlots)
        .Field("typeItem", &EquippableItem::typeItem)
        .Field("openWithSaloon", &EquippableItem::openWithSaloon)
        .Field("hidden", &EquippableItem::hidden)
        .Field("hartsWeight", &EquippableItem::hartsWeight)
        .Field("price", &EquippableItem::price)
        .Field("rewardCount", &EquippableItem::rewardCount);
}

void EquippableItem::OnLoaded() {
    if (!colorizedSprite) {
        colorizedSprite = Get<ColorizedSprite>();
    }
}

void EquippableItem::Validate(ContentCheck& check) const {
    check.Expect(!Contains(neededSlots, Slot::NUM_OF), "NUM_OF is no slot that an item can fill");
    check.Expect(bool(Owner().FindBelow<Collider>()), "an item needs a collider, or it cannot be tapped");
    check.Expect(!styleSlots.empty(), "an item without styles counts for every one; a neutral item is [All]");
    // Neutral items may have no hearts; the rule below is for items that name a real style.
    if (!styleSlots.empty() && !Contains(styleSlots, StyleSlots::All)) {
        check.Expect(hartsWeight > 0, "an item with a style needs at least one heart");
    }
}

int EquippableItem::coutRewardtoUnlock() const {
    return Prefs::GetItemCountRewardNeed(*this);
}

// The change is added, so a caller counts a reward by passing -1. With 2 left that stores 1 and
// the item stays locked; with 1 left it stores 0 and unlocks. A positive change does not lock the
// item again.
void EquippableItem::ChangeRewardsToUnlock(int change) {
    const int remaining = coutRewardtoUnlock() + change;
    Prefs::SetItemCountRewardNeed(*this, remaining);
    if (remaining <= 0) {
        Prefs::SetItemLocking(*this, false);
    }
}

// Does not look at iconRef, which needs a load. The authored tint goes only with iconSprite; a
// sprite borrowed from the item is given white.
void EquippableItem::GetIcon(Ref<Sprite>& sprite, Color& color) const {
    if (iconSprite) {
        sprite = iconSprite;
        color = iconColor;
    } else if (const Ref<SpriteRenderer> renderer = Owner().FindBelow<SpriteRenderer>()) {
        sprite = renderer->sprite;
        color = Color::White();
    }
}

LoadHandle EquippableItem::LoadIconAsync(Callback<Ref<Sprite>> onLoaded) const {
    // The callback is moved into the lambda, since the load may finish after this call has
    // returned.
    return Catalogue::Load(iconRef).Then([onLoaded = std::move(onLoaded)](const AssetLoad<Sprite>& load) {
        if (load.Succeeded()) {
            onLoaded(load.Result());
        }
    });
}

bool EquippableItem::CheckDownloadStatus() const {
    std::vector<Address<Sprite>> sprites;
    // Inactive parts count too, as they may be shown later. Parts without an address are skipped,
    // and an item with no addressed sprites has nothing to wait for, so it passes.
    for (const auto& part : Owner().FindAllBelow<DynamicAddressableSprite>(Search::IncludeInactive)) {
        if (part->spriteRef) {
            sprites.push_back(part->spriteRef);
        }
    }
    return sprites.empty() || Catalogue::IsOnDevice(sprites);
}

void EquippableItem::ShowHearts(const std::vector<Ref<SceneObject>>& hearts) const {
    for (int index = 0; index < Count(hearts); ++index) {
        // The rest are switched off, so one row of objects can serve item after item: of five
        // objects, a weight of 3 leaves the first three on.
        hearts[index]->SetActive(index < hartsWeight);
    }
}

// Overwrites the authored price with one worked out from the numbers of styles and hearts.
void EquippableItem::SetPrice() {
    price = Formuls::GetIremPrice(Count(styleSlots), hartsWeight);
}

Ref<EquippableItem>
EquippableItem::GetEquippableItemToWhichSpriteBelongs(const Ref<SpriteRenderer>& renderer) {
    return renderer ? renderer->Owner().FindAbove<EquippableItem>() : nullptr;
}

} // namespace wenla
