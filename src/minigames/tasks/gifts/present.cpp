/*
 * Takes a present through its sale: it grows while selected, charges the wallet when bought, and
 * gives way to the item for the box. Select only sets a target scale, which OnUpdate approaches
 * frame by frame. BuyingPresent takes the coins and starts the animation. SpawnItemInBox is a
 * separate operation, open to content, that hides the picture and fills the slot.
 */
#include "minigames/tasks/gifts/present.h"

#include "dressup/choices/selectable_item.h"
#include "dressup/choices/story_mod_selector.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "shell/coins/gold_counter.h"

namespace wenla {

using StoryDoll::AvailableSlots;
using StoryDoll::StoryModSelector;

namespace {

/// Over the other presents, on its way to the box.
constexpr int kBoughtOrder = 30;

} // namespace

void Present::Describe(TypeTable<Present>& type) {
    type.Field("presentPrice", &Present::presentPrice)
        .Required("price", &Present::price)
        .Required("presentSelf", &Present::presentSelf)
        .Required("presentInBox", &Present::presentInBox)
        .Field("selectionSpeed", &Present::selectionSpeed)
        .Field("scaleMulti", &Present::scaleMulti)
        .Operation("Select", &Present::Select)
        .Operation("SpawnItemInBox", &Present::SpawnItemInBox);
}

void Present::Validate(ContentCheck& check) const {
    // A negative price would pay her, since BuyingPresent adds its negation: -5 would add 5 coins.
    check.Expect(presentPrice >= 0, "presentPrice cannot be negative");
    const Ref<Animator> animator = presentSelf->Get<Animator>();
    if (check.Expect(static_cast<bool>(animator), "presentSelf needs an Animator")) {
        animator->ExpectParameters(check, {"Bying"});
    }
}

void Present::OnStart() {
    // Select multiplies startScale_ and not the current scale, so repeated selection does not
    // compound: from 1 it aims at 1.1 each time.
    startScale_ = targetScale_ = Owner().LocalScale();
}

void Present::OnUpdate() {
    if (Owner().LocalScale() != targetScale_) {
        Owner().SetLocalScale(
            MoveTowards(Owner().LocalScale(), targetScale_, selectionSpeed * Time::Delta()));
    }
}

bool Present::Covers(Vec2 worldPoint) const {
    return UiRect::AreaOf(Owner()).Contains(Owner().ToLocal(worldPoint));
}

void Present::BuyingPresent() {
    HidePrice();
    GoldCounter& gold = GoldCounter::Inst();
    // Capped before the charge, so that she never pays more than she has: a price of 50 with 30
    // coins becomes 30, and the field keeps that value.
    presentPrice = Min(presentPrice, gold.CoinsCount());
    gold.AddProvisionalCoins(-presentPrice);
    Owner().Add<Canvas>().order = kBoughtOrder;
    presentSelf->Get<Animator>()->SetTrigger("Bying");
}

void Present::SpawnItemInBox() {
    HidePrice();
    presentSelf->SetActive(false);
    StoryModSelector::instance->SetSlot(AvailableSlots::Present, *presentInBox);
}

} // namespace wenla
