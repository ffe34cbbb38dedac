/// Plays one of a few clips by name, with no state machine; code may also set its time by hand.
#pragma once

#include "engine/animation/poser.h"
#include "engine/scene/component.h"

namespace wenla {

class ClipPlayer final : public Component {
public:
    /// Known by their assets' names. The first is the default.
    std::vector<Ref<MotionClip>> clips;
    bool playOnEnable = false;
    /// At 0 it neither advances nor sends events, which leaves both to the caller.
    float speed = 1;
    /// Seconds into the current clip.
    float time = 0;

    /// None when it has no clip of that name.
    Ref<MotionClip> Find(std::string_view name) const;
    Ref<MotionClip> DefaultClip() const { return clips.empty() ? nullptr : clips.front(); }
    /// From the start. An unknown name is logged as an error.
    void Play(const std::string& name);
    /// Leaves the pose as it is.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    /// Poses the object now, as the clip last played has it at `time`.
    void Sample();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ClipPlayer>& type);

private:
    void OnEnabled() override;
    void OnLateUpdate() override;

    Poser poser_;
    Ref<MotionClip> current_;
    bool playing_ = false;
    float eventsSentUntil_ = -1;
};

} // namespace wenla
