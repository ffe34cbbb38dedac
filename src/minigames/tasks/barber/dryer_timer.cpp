/*
 * Counts the dryer down in a routine that starts with a press at its own stage. The routine
 * updates the watch each frame, then stops the fan, hides the dryer and ends the stage at the
 * table. timerWork and myNumberInGame together keep a second press from starting it again, during
 * the run and after it.
 */
#include "minigames/tasks/barber/dryer_timer.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/controllers/barber_shop_hairs.h"
#include "shell/sound/sfx.h"

#include <cmath>

namespace wenla {

namespace {

constexpr const char* kHide = "Hide";
/// Not 0, which is the table's stage index again after the finish.
constexpr int kNoStage = -1;
constexpr int kTenths = 10;

} // namespace

void DryerTimer::Describe(TypeTable<DryerTimer>& type) {
    type.Required("drayer", &DryerTimer::drayer)
        .Required("timerText", &DryerTimer::timerText)
        .Field("fanSoundLoop", &DryerTimer::fanSoundLoop)
        .Field("_timer", &DryerTimer::timer_)
        .Field("myNumberInGame", &DryerTimer::myNumberInGame)
        .State("timerWork", &DryerTimer::timerWork);
}

void DryerTimer::Validate(ContentCheck& check) const {
    const Ref<Animator> drayerAnim = drayer->Get<Animator>();
    // The parameter check needs the animator, so it is skipped when there is none.
    if (check.Expect(static_cast<bool>(drayerAnim), "drayer needs an Animator")) {
        drayerAnim->ExpectParameters(check, {kHide});
    }
}

void DryerTimer::OnPointerDown(const PointerEvent&) {
    if (!timerWork && myNumberInGame == MiniGamesWithTable::inst()->numberNeedItem) {
        StartTimer();
    }
}

// Does not check timerWork itself; that is up to the caller.
void DryerTimer::StartTimer() {
    MiniGamesWithTable::corRunner().StartRoutine(Timer());
}

Routine DryerTimer::Timer() {
    Sfx::Play(fanSoundLoop);
    timerWork = true;
    // The last step usually ends a little below 0, which WatchText shows as 0:0.
    while (timer_ >= 0) {
        timer_ -= Time::Delta();
        SetTimeToWatch();
        co_await NextFrame();
    }
    Sfx::Stop(fanSoundLoop);
    timerWork = false;
    timer_ = 0;
    myNumberInGame = kNoStage;
    // Comes after the loop, as SetTimeToWatch activates the dryer every frame.
    drayer->Get<Animator>()->SetTrigger(kHide);
    MiniGamesWithTable& table = *MiniGamesWithTable::inst();
    if (table.barberShopHairs) {
        table.barberShopHairs->NextHairOn();
    }
    table.EndCurePart();
}

void DryerTimer::SetTimeToWatch() {
    drayer->SetActive(true);
    timerText->SetText(WatchText(timer_));
}

std::string DryerTimer::WatchText(float seconds) {
    // Rounds to whole tenths before splitting them, so that the tenths never reach 10: 5.27
    // becomes 53 and reads 5:3, and 5.96 becomes 60 and reads 6:0.
    const long tenths = std::lrint(Max(seconds, 0.f) * kTenths);
    return Format("{}:{}", tenths / kTenths, tenths % kTenths);
}

} // namespace wenla
