/*
 * Steps the dish through fill and mix. A press fires the animator trigger for the step in quere
 * and sets pressed, and the clip's end event clears pressed and raises quere, so the two sides
 * take turns: 0 fills, 1 mixes, and 2 is done. Without the end events the dish would stay locked
 * at its first step.
 */
#include "minigames/tasks/barber/dish_paint.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr const char* kFill = "Fill";
constexpr const char* kMix = "Mix";
constexpr int kFillStep = 0;
constexpr int kMixStep = 1;

} // namespace

void DishPaint::Describe(TypeTable<DishPaint>& type) {
    type.Required("brush", &DishPaint::brush)
        .Required("anim", &DishPaint::anim)
        .Field("myNumberInGame", &DishPaint::myNumberInGame)
        .Required("myImages", &DishPaint::myImages)
        .Field("mixSoundLoop", &DishPaint::mixSoundLoop)
        .State("quere", &DishPaint::quere)
        .Operation("OnEndFillEvent", &DishPaint::OnEndFillEvent)
        .Operation("OnEndMixEvent", &DishPaint::OnEndMixEvent)
        .Operation("StopSoundEvent", &DishPaint::StopSoundEvent);
}

void DishPaint::Validate(ContentCheck& check) const {
    anim->ExpectParameters(check, {kFill, kMix});
}

void DishPaint::OnUpdate() {
    for (const Ref<UiImage>& image : myImages) {
        // Set anew each frame, since the table's stage changes without telling this object.
        image->catchesPointer = myNumberInGame == MiniGamesWithTable::inst()->numberNeedItem;
    }
}

void DishPaint::OnPressed() {
    // Tests and locks in one go, because a drag calls this again and again. A drag that outlasts
    // the filling starts the mixing too.
    if (std::exchange(pressed, true)) {
        return;
    }
    if (quere == kFillStep) {
        anim->SetTrigger(kFill);
    } else if (quere == kMixStep) {
        anim->SetTrigger(kMix);
        Sfx::Play(mixSoundLoop, /*dontRestart=*/true);
        // The hint registered when the filling ended has served its purpose once mixing starts.
        HintProvider::DropHint();
    }
}

void DishPaint::OnEndFillEvent() {
    pressed = false;
    if (HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(Owner());
    }
    ++quere;
}

void DishPaint::OnEndMixEvent() {
    pressed = false;
    // The brush appears only now, after both steps.
    brush->SetActive(true);
    ++quere;
}

void DishPaint::StopSoundEvent() {
    Sfx::Stop(mixSoundLoop);
}

} // namespace wenla
