#include "shell/fx/animation_player.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/motion_clip.h"
#include "engine/core/clock.h"

#include <algorithm>

namespace wenla {

namespace {

bool IsAmong(const ClipEvent& event, const std::vector<const ClipEvent*>& others) {
    return std::any_of(others.begin(), others.end(), [&](const ClipEvent* other) {
        return other->time == event.time && other->operation == event.operation &&
               other->Text() == event.Text();
    });
}

} // namespace

Routine AnimationPlayer::PlayManual(PlayManualParams prms) {
    const Ref<ClipPlayer>& player = prms.animation;
    const Ref<MotionClip> clip = prms.clipName.empty() ? player->DefaultClip() : player->Find(prms.clipName);
    player->speed = 0;
    player->Play(clip->Name());

    std::vector<const ClipEvent*> fired;
    for (float progress = prms.progressTime;;) {
        co_await NextFrame();
        progress += prms.funcGetDeltaTime();
        player->time = progress;
        player->Sample();
        for (const ClipEvent& event : clip->events) {
            if (progress >= event.time && !IsAmong(event, fired)) {
                fired.push_back(&event);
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
