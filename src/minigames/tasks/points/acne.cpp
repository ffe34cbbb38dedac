/*
 * Shows one picture of a spot, then removes it or lets it fade, and reports the end after timeCure
 * seconds. DoCure passes an accepted touch to CureAcne, which treats the picture at once and
 * starts Treat to wait. Treat, or CutTreatmentShort if content ends the wait early, raises the
 * events and calls Finish.
 */
#include "minigames/tasks/points/acne.h"

#include "engine/animation/animator_playback.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/frame/tray/frame_scroll_items.h"
#include "minigames/tasks/task_helpers.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

// Seconds for a fade, whatever timeCure is: with timeCure 0.5, sprites go on fading for half a
// second after the end is reported.
constexpr float kFadeSeconds = 1;

} // namespace

void Acne::Describe(TypeTable<Acne>& type) {
    type.Base<Cure>()
        .Required("objects", &Acne::objects)
        .Field("number", &Acne::number)
        .Field("timeCure", &Acne::timeCure)
        .Field("hideinHandItem", &Acne::hideinHandItem)
        .Field("destroy", &Acne::destroy)
        .Field("smoothShowObj", &Acne::smoothShowObj)
        .Field("smoothHideObj", &Acne::smoothHideObj)
        .Field("soundOnTouch", &Acne::soundOnTouch)
        .State("cured", &Acne::cured)
        .Operation("EndCure", &Acne::CutTreatmentShort);
}

void Acne::Validate(ContentCheck& check) const {
    check.Expect(HasIndex(objects, number), "number must be an index of objects");
    PointCure::Validate(check);
}

void Acne::DoCure(Callback<> onResult) {
    // A spot without a collider takes the touch wherever the tool is.
    if (!myCollider || IsActionPointerUnderMe()) {
        CureAcne(std::move(onResult));
    }
}

bool Acne::CureAcne(Callback<> onResult) {
    active = true;
    if (cured || !HasIndex(objects, number)) {
        return false;
    }
    ReplaceEndCallback(std::move(onResult));
    // Set before the wait, so a second touch during timeCure starts nothing.
    cured = true;
    gIOnScroll_ = hideinHandItem ? mGWT().GetActiveGIOnS() : nullptr;
    if (gIOnScroll_) {
        gIOnScroll_->HideItemInGame(true);
    }
    TreatPicture(*objects[number++]);
    treatment_ = MiniGamesWithTable::corRunner().StartRoutine(Treat());
    return true;
}

void Acne::TreatPicture(SceneObject& picture) const {
    picture.SetActive(true);
    if (destroy) {
        mGWT().DestroyObject(picture, timeCure);
        return;
    }
    if (const Ref<Animator> animator = picture.Get<Animator>()) {
        animator->SetTrigger("Hide");
    }
    for (const Ref<SpriteRenderer>& sprite : SpritesOf(objects)) {
        if (smoothShowObj) {
            Tweens::Fade(*sprite, 1, kFadeSeconds).WithEase(Ease::Linear);
        }
        if (smoothHideObj) {
            Tweens::Fade(*sprite, 0, kFadeSeconds).WithEase(Ease::Linear);
        }
    }
}

Routine Acne::Treat() {
    mGWT().frameScrollItems->FreezeScroll(true);
    Sfx::Play(soundOnTouch);
    co_await Seconds(timeCure);
    // Cleared before the events: a listener that calls CutTreatmentShort then finds nothing
    // running, and Finish runs once.
    treatment_ = {};
    OnCureResult.Raise();
    mGWT().frameScrollItems->FreezeScroll(false);
    OnEndCure.Raise();
    Finish();
}

// Acts during the wait alone. OnEndCure comes before OnCureResult here, the reverse of Treat,
// which matters to code that listens to both.
void Acne::CutTreatmentShort() {
    if (!treatment_.IsRunning()) {
        return;
    }
    treatment_.Stop();
    treatment_ = {};
    OnEndCure.Raise();
    OnCureResult.Raise();
    Finish();
}

void Acne::Finish() {
    PlayDoneEffects();
    active = false;
    // Null unless hideinHandItem is set and a tool was in the hand.
    if (gIOnScroll_) {
        gIOnScroll_->HideItemInGame(false);
    }
}

} // namespace wenla
