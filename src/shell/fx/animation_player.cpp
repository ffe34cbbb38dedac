/*
 * Steps a clip by hand: the player's own speed is zero, and each frame a coroutine adds the chosen
 * clock's delta, samples the pose and sends the events whose time has come. The two shortcuts
 * differ only in the clock that they pass to the shared routine.
 */
#include "shell/fx/animation_player.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/motion_clip.h"
#include "engine/core/clock.h"

#include <unordered_set>

namespace wenla {

bool AnimationPlayer::AnimationEventsComparer::operator()(const ClipEvent* one,
                                                          const ClipEvent* other) const {
    return one->time == other->time && one->operation == other->operation && one->Text() == other->Text();
}

// The parameters are taken by value because they must live in the coroutine's frame: `player`
// refers into them across every wait.
Routine AnimationPlayer::PlayManual(PlayManualParams prms) {
    const Ref<ClipPlayer>& player = prms.animation;
    const Ref<MotionClip> clip = prms.clipName.empty() ? player->DefaultClip() : player->Find(prms.clipName);
    player->speed = 0;
    player->Play(clip->Name());

    std::unordered_set<const ClipEvent*, AnimationEventsComparer, AnimationEventsComparer> fired(
        0, EventsComparer, EventsComparer);
    for (float progress = prms.progressTime;;) {
        co_await NextFrame();
        progress += prms.funcGetDeltaTime();
        player->time = progress;
        player->Sample();
        for (const ClipEvent& event : clip->events) {
            // A long frame may pass several events and sends them all; the insert fails for one
            // already sent in this pass.
            if (progress >= event.time && fired.insert(&event).second) {
                event.Send(player->Owner());
                prms.onAnimationEvent(event);
            }
        }
        if (progress < clip->seconds) {
            continue;
        }
        if (!clip->loop && !prms.forceLooped) {
            break;
        }
        // Without this no event would fire in the next pass. Overshoot is dropped: a 1 s clip that
        // reaches 1.05 restarts at 0, not 0.05.
        fired.clear();
        progress = 0;
    }
    player->Sample();
    prms.onComplete();
}

Routine AnimationPlayer::Play(ClipPlayer& animation, std::string clipName, Callback<> onComplete) {
    return PlayManual({animation, std::move(clipName), std::move(onComplete), &Time::Delta});
}

Routine AnimationPlayer::PlayWithUnscaledTime(ClipPlayer& animation, std::string clipName,
                                              Callback<> onComplete) {
    return PlayManual({animation, std::move(clipName), std::move(onComplete), &Time::UnscaledDelta});
}

} // namespace wenla
