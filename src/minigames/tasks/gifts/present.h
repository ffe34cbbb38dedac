/// One present on the gift store's shelves.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

namespace StoryDoll {
class SelectableItem;
} // namespace StoryDoll
using StoryDoll::SelectableItem;

/// An interface object: the wallet finds it by its rectangle.
class Present final : public Component {
public:
    int presentPrice = 0;
    /// The price tag.
    Ref<SceneObject> price;
    /// Its picture, whose animator has the trigger "Bying".
    Ref<SceneObject> presentSelf;
    Ref<SelectableItem> presentInBox;
    /// Scale units a second.
    float selectionSpeed = 0.5f;
    /// Its scale under the wallet.
    float scaleMulti = 1.1f;

    bool Covers(Vec2 worldPoint) const;
    void Select(bool selected) { targetScale_ = startScale_ * (selected ? scaleMulti : 1); }
    void ShowPrice() { price->SetActive(true); }
    void HidePrice() { price->SetActive(false); }
    /// Takes its price, or all that she has. A restart gives the coins back until the story confirms them.
    void BuyingPresent();
    void SpawnItemInBox();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Present>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 startScale_;
    Vec2 targetScale_;
};

} // namespace wenla
