/// Puts an object and its children into the pose that one clip, or a mix of clips, asks for.
#pragma once

#include "engine/animation/motion_clip.h"

#include <deque>

namespace wenla {

/// It remembers the rest value of each field that it has touched: relative tracks start from that, and a
/// field that no clip drives goes back to it. What other code writes to a field becomes its new rest.
class Poser {
public:
    struct Part {
        Ref<MotionClip> clip;
        float time = 0;
        /// Those of a pose add up to 1.
        float weight = 1;
    };

    /// Leaves a field that no clip drives as it is, in place of putting it back.
    bool keepPose = false;

    /// The pose that shows now becomes the one that `Apply` fades from.
    void BeginChange();
    /// `share` is how far the fade has come; 1 when there is none.
    void Apply(SceneObject& root, const std::vector<Part>& parts, float share = 1);

private:
    struct Slot {
        FieldOf target;

        Lanes rest{};
        Lanes written{};
        Lanes fadeFrom{};
        /// This pose's value is rest * factor + offset.
        Lanes factor{};
        Lanes offset{};
        std::array<bool, 4> driven{};

        /// The fields that jump have these in place of lanes. The rest value is kept only while it is hidden.
        std::shared_ptr<void> restValue;
        const void* shown = nullptr;
        const void* wanted = nullptr;
        float wantedWeight = 0;
    };
    struct Binding {
        Ref<MotionClip> clip;
        /// For each track; null where it finds nothing.
        std::vector<Slot*> slots;
    };

    const Binding& Bind(SceneObject& root, const Ref<MotionClip>& clip);
    Slot* SlotFor(const FieldOf& target);
    static void Mix(Slot& slot, const Track& track, const Part& part);
    void WriteLanes(Slot& slot, float share) const;
    void WriteValue(Slot& slot) const;

    std::deque<Slot> slots_;
    std::vector<Binding> bindings_;
};

} // namespace wenla
