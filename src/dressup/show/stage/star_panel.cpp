/*
 * Opens a window and then lights its stars in turn, with a sound and an effect for each.
 * DeafultState belongs before each showing, since ShowStars does not reset a star: one still at
 * full size would not grow again. ShowWindow stores endAction before opening, because the routine
 * started from the window's callback calls it at the end.
 */
#include "dressup/show/stage/star_panel.h"

#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/sound/sfx.h"
#include "shell/util/set_all_active.h"

namespace wenla {
namespace {

constexpr float kLightSeconds = 0.3f;

} // namespace

void StarPanel::Describe(TypeTable<StarPanel>& type) {
    type.Base<WindowsManager>()
        .Required("stars", &StarPanel::stars)
        .Required("particleStars", &StarPanel::particleStars)
        .Field("starSound", &StarPanel::starSound);
}

void StarPanel::Validate(ContentCheck& check) const {
    WindowsManager::Validate(check);
    check.Expect(stars.size() == particleStars.size(), "each star needs one effect");
}

void StarPanel::DeafultState() {
    SetAllActive(stars, false);
    SetAllActive(particleStars, false);
    for (const Ref<SceneObject>& star : stars) {
        star->SetLocalScale({});
    }
    Owner().SetActive(false);
}

void StarPanel::ShowWindow(bool /*flag*/, int countStar, Callback<> onEnd) {
    endAction = std::move(onEnd);
    ShowWindow(true, Callback<>(*this, [this, countStar] { StartRoutine(ShowStars(countStar)); }));
}

Routine StarPanel::ShowStars(int count) {
    // Too high a count is only logged: 5 with three stars lights those three, in about 0.9
    // seconds, and endAction still runs. A count of 0 goes straight to endAction.
    if (count > Count(stars)) {
        Log::Warning("Not enough stars");
    }
    for (int index = 0; index < Min(count, Count(stars)); ++index) {
        SetAllActive({stars[index], particleStars.at(index)}, true);
        Sfx::Play(starSound);
        co_await Tweens::Scale(*stars[index], 1, kLightSeconds).WithEase(Ease::OutBack).Ended();
    }
    endAction();
}

} // namespace wenla
