#include "shell/transitions/sky_back.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/types/type_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr std::string_view kShown = "Shown";
constexpr float kClosingSeconds = 0.7f;

} // namespace

void SkyBack::Describe(TypeTable<SkyBack>& type) {
    type.Required("animator", &SkyBack::animator)
        .Field("soundOnShow", &SkyBack::soundOnShow)
        .Field("soundOnHide", &SkyBack::soundOnHide);
}

void SkyBack::Validate(ContentCheck& check) const {
    LoadingBackGround::Validate(check);
    if (animator) {
        animator->ExpectParameters(check, {kShown});
    }
}

void SkyBack::Show(float) {
    Owner().SetActive(true);
    // A hide still pending would put away the clouds of the change that has just begun, and let presses
    // through to the scene that it leaves: after a room that lifts the covers twice, the next change began
    // as the first lift ended, and a second press loaded the room again over what she had chosen.
    for (TaskHandle& ending : hidings_) {
        ending.Stop();
    }
    hidings_.clear();
    Move(true, soundOnShow, kClosingSeconds, {*this, [this] { SetInAnimation(false); }});
}

void SkyBack::Hide(float time) {
    std::erase_if(hidings_, [](const TaskHandle& ending) { return !ending.IsRunning(); });
    hidings_.push_back(Move(false, soundOnHide, time, {*this, &SkyBack::FinishHiding}));
}

TaskHandle SkyBack::Move(bool shown, const Ref<SoundEmitter>& sound, float seconds, Callback<> onEnd) {
    animator->SetBool(kShown, shown);
    Sfx::Play(sound);
    SetInAnimation(true);
    // An end that is still pending comes all the same, but for a hide's after a show.
    return CallAfter(seconds, std::move(onEnd));
}

} // namespace wenla
