/*
 * Registers a tool's hint once, when the tool first belongs to the current stage and is unlocked.
 * OnUpdate waits for that moment, and RegisterSelf passes the hint to the HintProvider, for which
 * this class supplies IsAvailable and SetHintPointer. SetTargetTransform can change the target at
 * any time, before or after that.
 */
#include "minigames/frame/hints/hintable_game_item.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/hints/hint_pointers.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"

namespace wenla {

void HintableGameItem::Describe(TypeTable<HintableGameItem>& type) {
    type.Base<HintableSceneObject>()
        .Required("target", &HintableGameItem::target)
        .Field("defaultPointerParent", &HintableGameItem::defaultPointerParent)
        .Operation("SetTargetTransform", &HintableGameItem::SetTargetTransform);
}

void HintableGameItem::Validate(ContentCheck& check) const {
    check.Expect(static_cast<bool>(Get<GameItemOnScroll>()), "HintableGameItem needs a tool beside it");
    check.Expect(static_cast<bool>(callingHint.As<HintPointerForGameItem>()),
                 "callingHint must be a HintPointerForGameItem");
}

void HintableGameItem::OnStart() {
    // Replaces whatever type the content gave, because SetHintPointer here works with callingHint
    // alone.
    hintType = HintProvider::HintType::OnScene;
    gameItem_ = Get<GameItemOnScroll>();
}

void HintableGameItem::OnUpdate() {
    // isActive_ is not cleared again, so a tool that is locked and unlocked later does not
    // register itself a second time.
    if (!isActive_ && gameItem_->IsOfCurrentStage() && !gameItem_->locked) {
        isActive_ = true;
        RegisterSelf();
    }
}

void HintableGameItem::SetTargetTransform(Ref<SceneObject> newTarget) {
    target = std::move(newTarget);
    // For a hint that is not active, storing the target is enough: SetHintPointer reads it on its
    // next call.
    if (HintProvider::Instance && HintProvider::Instance->activeCall == this) {
        SetHintPointer();
    }
}

bool HintableGameItem::IsAvailable() const {
    return Owner().IsActiveInWorld() && target && target->IsActiveInWorld() &&
           MiniGamesWithTable::inst()->IsSequenceReady();
}

void HintableGameItem::SetHintPointer() {
    // The cast gives none for another kind of pointer and is used untested, so it relies on what
    // Validate checks.
    const Ref<HintPointerForGameItem> pointer = callingHint.As<HintPointerForGameItem>();
    pointer->gameItemTransform = Get<GameItemOnScroll>();
    pointer->target = target;
    HintProvider::Instance->currentHintPointer = pointer;
}

} // namespace wenla
