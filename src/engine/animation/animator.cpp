/*
 * Plays a state machine on an object, or a single clip wrapped in one. Parameters, states and
 * requests are reached through Current, which builds the playback on first use. Enabling an
 * animator puts it on a shared list; UpdateAll walks that list, moves the running ones on and then
 * drops those that have stopped.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_playback.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/types/content_check.h"
#include "engine/types/type_registry.h"

namespace wenla {
namespace {

struct EnabledAnimators {
    std::vector<Ref<Animator>> list;
};

} // namespace

Animator::Animator() = default;
// Defined here, where animator_playback.h is included, because deleting the playback needs its
// complete type.
Animator::~Animator() = default;

void Animator::Describe(TypeTable<Animator>& type) {
    type.Field("machine", &Animator::machine)
        .Field("clip", &Animator::clip)
        .Field("speed", &Animator::speed)
        .Field("realTime", &Animator::realTime)
        .Field("startAt", &Animator::startAt)
        .State("state", &Animator::StateName)
        .Operation("Play", &Animator::Play)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("SetBoolTrue", &Animator::SetBoolTrue)
        .Operation("SetBoolFalse", &Animator::SetBoolFalse);
}

void Animator::Validate(ContentCheck& check) const {
    // Exactly one of the two must be set; both or neither fails. Only then is the playback built,
    // so a lone clip is checked through its wrapping machine.
    if (check.Expect(bool(machine) != bool(clip), "an Animator needs either a machine or a clip")) {
        Current().machine->ValidateOn(Owner(), check);
    }
}

void Animator::ExpectParameters(ContentCheck& check, std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        check.Expect(HasParameter(name), "{} needs the parameter '{}'", Label(), name);
    }
}

void Animator::ExpectStates(ContentCheck& check, std::initializer_list<std::string_view> names) const {
    for (const std::string_view name : names) {
        check.Expect(HasState(name), "{} needs the state '{}'", Label(), name);
    }
}

// Const, so that mere questions such as HasState can build the playback too. A machine goes before
// a clip, and with neither an empty clip is played, so callers need no null test. Once the
// playback exists, machine and clip are not looked at again here.
Animator::Playback& Animator::Current() const {
    if (!playback_) {
        const Ref<StateMachine> played =
            machine ? machine : StateMachine::Playing(clip ? clip : Assets::Create<MotionClip>());
        playback_ = std::make_unique<Playback>(const_cast<Animator&>(*this), played);
    }
    return *playback_;
}

void Animator::SetFloat(std::string_view name, float value) {
    // An unknown name is passed over without a message, and GetFloat answers 0 for it;
    // ExpectParameters reports such names when content is checked.
    if (const int index = Current().machine->FindParameter(name); index >= 0) {
        Current().values[index] = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const int index = Current().machine->FindParameter(name);
    return index >= 0 ? Current().values[index] : 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return Current().machine->FindParameter(name) >= 0;
}

void Animator::Play(const std::string& state) {
    if (!HasState(state)) {
        return Log::Error("{} has no state '{}'", Label(), state);
    }
    // Only notes the wanted state. An unknown name has returned above, leaving an earlier request
    // in place.
    Current().requested = Current().machine->FindState(state);
}

bool Animator::HasState(std::string_view state) const {
    return Current().machine->FindState(state) >= 0;
}

const std::string& Animator::StateName() const {
    return Current().machine->StateName(Current().StateIndex());
}

float Animator::StateSeconds() const {
    return Current().State().Seconds();
}

float Animator::StateSpeed() const {
    return Current().State().speed;
}

float Animator::NormalizedTime() const {
    return Current().NormalizedTime();
}

void Animator::OnEnabled() {
    // An animator switched off and on again between two updates is still listed, and a second
    // entry would move it on twice in each update.
    if (std::vector<Ref<Animator>>& list = PerRun<EnabledAnimators>().list; !Contains(list, this)) {
        list.emplace_back(this);
    }
}

void Animator::OnDisabled() {
    // Resets only while IsEnabled still holds; otherwise the playback is left as it stands. None
    // is built just to be reset. The list entry stays for UpdateAll to remove, as erasing it here
    // during an update would shift the entries being walked.
    if (IsEnabled() && playback_) {
        playback_->Reset();
    }
}

void Animator::UpdateAll() {
    std::vector<Ref<Animator>>& list = PerRun<EnabledAnimators>().list;
    // By index, so that one which another's clip switches on is posed before it is first drawn.
    for (size_t index = 0; index < list.size(); ++index) {
        // The plain pointer is taken out first, because an update can add to the list and move its
        // entries in memory. Entries that are gone or not running are passed over.
        if (Animator* animator = list[index].Get(); animator && animator->IsRunning()) {
            Guard(animator, "an animation", [&] {
                animator->Current().Update(animator->realTime ? Time::UnscaledDelta() : Time::Delta());
            });
        }
    }
    // Done after the walk, so that no index shifts while the list is in use.
    std::erase_if(list, [](const Ref<Animator>& animator) { return !animator || !animator->IsRunning(); });
}

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<MotionClip, StateMachine, Animator, ClipPlayer>();
}

} // namespace wenla
