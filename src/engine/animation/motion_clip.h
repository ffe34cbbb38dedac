/// An animation: how fields of an object and its children change over some seconds.
#pragma once

#include "engine/animation/clip_event.h"
#include "engine/animation/track.h"
#include "engine/assets/asset.h"

namespace wenla {

/// It belongs to no object: its paths start at whichever one plays it.
class MotionClip final : public Asset {
public:
    /// Unless content says otherwise, the time of its last key or event.
    float seconds = 0;
    bool loop = false;
    /// For the keys that name none.
    Ease ease = Ease::InOutSine;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;

    /// Where in the clip a playback is after that long: it wraps round, or stays at the end.
    float TimeAfter(double playedSeconds) const;
    /// The events that a playback passes after `from` and up to `to` played seconds.
    std::vector<const ClipEvent*> EventsBetween(double from, double to) const;
    /// Reports the tracks and events that find nothing below `root`.
    void ValidateOn(SceneObject& root, ContentCheck& check) const;

    void OnLoaded() override;
    static void Describe(TypeTable<MotionClip>& type);
};

} // namespace wenla
