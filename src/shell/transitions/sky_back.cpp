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
    Move(true, soundOnShow, kClosingSeconds, {*this, [this] { SetInAnimation(false); }});
}

void SkyBack::Hide(float time) {
    Move(false, soundOnHide, time, {*this, &SkyBack::FinishHiding});
}

void SkyBack::Move(bool shown, const Ref<SoundEmitter>& sound, float seconds, Callback<> onEnd) {
    animator->SetBool(kShown, shown);
    Sfx::Play(sound);
    SetInAnimation(true);
    // An end that is still pending comes all the same: a hide that is overtaken still puts the clouds away.
    CallAfter(seconds, std::move(onEnd));
}

} // namespace wenla
