/*
 * Steps one clip through time, poses the object and then sends the events that were passed. `Play`
 * picks the clip and rewinds; `OnLateUpdate` does the rest each frame while the speed is above 0.
 * A caller that sets `time` itself follows that with `Sample`, which poses but sends nothing.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"

namespace wenla {

void ClipPlayer::Describe(TypeTable<ClipPlayer>& type) {
    type.Required("clips", &ClipPlayer::clips)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Field("speed", &ClipPlayer::speed)
        .State("playing", &ClipPlayer::IsPlaying)
        .Operation("Play", &ClipPlayer::Play)
        .Operation("Stop", &ClipPlayer::Stop)
        .Order(-1);
}

void ClipPlayer::Validate(ContentCheck& check) const {
    for (const Ref<MotionClip>& clip : clips) {
        clip->ValidateOn(Owner(), check);
    }
}

Ref<MotionClip> ClipPlayer::Find(std::string_view name) const {
    for (const Ref<MotionClip>& clip : clips) {
        if (clip->Name() == name) {
            return clip;
        }
    }
    return {};
}

// After an unknown name, the clip that was playing goes on. Playing the current clip again
// restarts it, and its events at time 0 are sent again.
void ClipPlayer::Play(const std::string& name) {
    const Ref<MotionClip> clip = Find(name);
    if (!clip) {
        return Log::Error("{} has no clip '{}'", Label(), name);
    }
    current_ = clip;
    playing_ = true;
    time = 0;
    eventsSentUntil_ = -1;
    poser_.BeginChange();
}

void ClipPlayer::Sample() {
    if (current_) {
        // Posing writes to fields, which can run code that destroys this component. The hold keeps
        // its memory until `Apply` returns.
        const Hold<Object> memory(*this);
        poser_.Apply(Owner(), {{current_, current_->TimeAfter(Max(time, 0.f))}});
    }
}

void ClipPlayer::OnEnabled() {
    if (playOnEnable && DefaultClip()) {
        Play(DefaultClip()->Name());
    }
}

void ClipPlayer::OnLateUpdate() {
    if (!playing_ || speed <= 0) {
        return;
    }
    time += Time::Delta() * speed;
    // The frame that reaches the end still poses and sends events. This is settled before either,
    // so an event that calls `Play` is not undone.
    playing_ = current_->loop || time < current_->seconds;
    // Gathered before posing, since a hook or an event may change the clip or the time.
    const std::vector<const ClipEvent*> due =
        current_->EventsBetween(std::exchange(eventsSentUntil_, time), time);
    Sample();
    for (const ClipEvent* event : due) {
        if (IsAlive()) {
            event->Send(Owner());
        }
    }
}

} // namespace wenla
