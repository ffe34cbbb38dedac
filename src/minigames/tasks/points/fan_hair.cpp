/*
 * Runs a hair dryer stage as one long routine. DoCure notes where the face is and which tool is
 * held, swaps in the new end callback and starts Drying if it isn't running yet. Drying then loops
 * for as long as the table keeps isMiniGameStart set, and each frame picks the direction that Blow
 * passes to the animator and the sound. When the stage is over, the routine stops the sound, plays
 * the done effects and brings on the next hair.
 */
#include "minigames/tasks/points/fan_hair.h"

#include "engine/animation/animator_playback.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/client/wenla_face.h"
#include "minigames/frame/table/mini_game_progress_bar.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "minigames/tasks/controllers/barber_shop_hairs.h"
#include "minigames/tasks/task_rules.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr const char* kDirection = "direction";
constexpr float kSecondsPerPart = 1;
constexpr float kBarFillSeconds = 5;

} // namespace

void FanHair::Describe(TypeTable<FanHair>& type) {
    type.Base<Cure>().Field("blendAnimator", &FanHair::blendAnimator).Field("fanSound", &FanHair::fanSound);
}

void FanHair::Validate(ContentCheck& check) const {
    if (blendAnimator) {
        blendAnimator->ExpectParameters(check, {kDirection});
    }
    // Hidden tools are searched too. One with another SequenceID passes untested, since it doesn't
    // serve this task.
    for (const Ref<GameItemOnScroll>& tool :
         Owner().Root().FindAllBelow<GameItemOnScroll>(Search::IncludeInactive)) {
        check.Expect(tool->SequenceID() != SequenceID() || IsBoundTo(tool->OnPlayerPress, "PlayerStartCure"),
                     "the OnPlayerPress of {} must call the table's PlayerStartCure", tool->Name());
    }
}

void FanHair::DoCure(Callback<> onResult) {
    if (!blendAnimator) {
        const Hair* hair = mGWT().barberShopHairs->GetNowUsedHair();
        blendAnimator = hair ? hair->anim : nullptr;
    }
    // Read once for each call: a face that moves later doesn't shift the line that decides the
    // direction.
    middleFace_ = mGWT().wenlaFace->faceMiddle->Position();
    inHandObj = mGWT().GetInHandObj();
    ReplaceEndCallback(std::move(onResult));
    // A second call while the dryer runs only swaps the callback. Two routines side by side would
    // count every second twice.
    if (!drying_.IsRunning()) {
        drying_ = MiniGamesWithTable::corRunner().StartRoutine(Drying());
    }
}

void FanHair::Blow(float direction) const {
    if (blendAnimator) {
        blendAnimator->SetFloat(kDirection, direction);
    }
    if (direction == 0) {
        Sfx::Stop(fanSound);
    } else {
        // Blow is called in every frame, so without dontRestart the sound would begin again each
        // time.
        Sfx::Play(fanSound, /*dontRestart=*/true);
    }
}

Routine FanHair::Drying() {
    mGWT().newMiniGameProgressBar->currentFillTime = kBarFillSeconds;
    active = true;
    for (float timer = 0; mGWT().isMiniGameStart; co_await NextFrame()) {
        // With no tool in hand the hair and the sound rest, but the timer keeps its value: after
        // 0.4 seconds of blowing, the next grip needs only a little over 0.6 more.
        if (!mGWT().GetActiveGIOnS()) {
            Blow(0);
            co_await NextFrame();
            continue;
        }
        // The hair flies away from the finger: at x = 3 with the face at 2 it gets -1, and at x =
        // 2 or less it gets 1.
        Blow(mGWT().fingerPosition.x > middleFace_.x ? -1 : 1);
        timer += Time::Delta();
        if (timer > kSecondsPerPart) {
            // The excess is dropped, not carried over: 0.99 plus a frame of 0.02 counts one part
            // and starts again from 0.
            timer = 0;
            OnEndCure.Raise();
        }
    }
    Sfx::Stop(fanSound);
    PlayDoneEffects();
    mGWT().barberShopHairs->NextHairOn();
    active = false;
}

} // namespace wenla
