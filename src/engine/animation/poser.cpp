/*
 * Works out one value for each field that the clips touch, then writes it. Every such field has a
 * slot, shared by all clips that drive it, and `Apply` clears the slots, mixes the weighted tracks
 * into them and writes them out. Fields made of numbers blend and fade, while the rest jump to the
 * value of the clip with the most weight. `BeginChange` comes before the first `Apply` of a new
 * pose.
 */
#include "engine/animation/poser.h"

namespace wenla {
namespace {

Lanes ReadLanes(const FieldOf& target) {
    Lanes lanes{};
    target.field->visit(target.object.Get(), false,
                        [&](void* value) { lanes = ToLanes(*target.field->kind, value); });
    return lanes;
}

Object* Unchanged(Object* object) {
    return object;
}

} // namespace

void Poser::BeginChange() {
    for (Slot& slot : slots_) {
        // What was last written may itself be part of the way through a fade, so a change during a
        // fade goes on from there without a jump.
        slot.fadeFrom = slot.written;
        // Makes `WriteValue` write the next value, even if it is the same key as before.
        slot.shown = nullptr;
    }
}

void Poser::Apply(SceneObject& root, const std::vector<Part>& parts, float share) {
    // Binding can add slots, so it comes first: the loop below must prepare the new ones too.
    for (const Part& part : parts) {
        Bind(root, part.clip);
    }
    for (Slot& slot : slots_) {
        // With factor 1 and offset 0, a lane that no track drives works out as its rest value.
        slot.factor.fill(1);
        slot.offset = {};
        slot.driven = {};
        slot.wanted = nullptr;
        slot.wantedWeight = 0;
    }
    for (const Part& part : parts) {
        const std::vector<Slot*>& slots = Bind(root, part.clip).slots;
        for (size_t index = 0; index < slots.size(); ++index) {
            if (slots[index]) {
                Mix(*slots[index], part.clip->tracks[index], part);
            }
        }
    }
    // By index: a write can run hooks, which may destroy objects or pose again.
    for (size_t index = 0; index < slots_.size(); ++index) {
        Slot& slot = slots_[index];
        // A slot whose object is gone is passed over but not removed, as bindings still point to
        // it.
        if (slot.target.object) {
            const Hold<Object> memory(*slot.target.object);
            LanesIn(*slot.target.field->kind) > 0 ? WriteLanes(slot, share) : WriteValue(slot);
        }
    }
}

// A clip's tracks are looked up once, at its first use, and the result is kept by clip alone. So
// one poser serves one root, and a child added later is not found by a clip already bound.
const Poser::Binding& Poser::Bind(SceneObject& root, const Ref<MotionClip>& clip) {
    for (const Binding& binding : bindings_) {
        if (binding.clip == clip) {
            return binding;
        }
    }
    Binding binding{clip, {}};
    for (const Track& track : clip->tracks) {
        binding.slots.push_back(SlotFor(track.Find(root)));
    }
    return bindings_.emplace_back(std::move(binding));
}

Poser::Slot* Poser::SlotFor(const FieldOf& target) {
    if (!target.field) {
        return nullptr;
    }
    for (Slot& slot : slots_) {
        if (slot.target.object == target.object && slot.target.field == target.field) {
            return &slot;
        }
    }
    // Bindings keep pointers to slots. Adding to the end of a deque leaves them valid, which a
    // vector would not.
    Slot& slot = slots_.emplace_back();
    slot.target = target;
    slot.rest = slot.written = slot.fadeFrom = ReadLanes(target);
    return &slot;
}

void Poser::Mix(Slot& slot, const Track& track, const Part& part) {
    if (!track.Glides()) {
        // Of equal weights, the first part wins.
        if (part.weight > slot.wantedWeight) {
            slot.wanted = track.ValueAt(part.time);
            slot.wantedWeight = part.weight;
        }
        return;
    }
    const Lanes values = track.LanesAt(part.time);
    for (int index = 0; index < track.LaneCount(); ++index) {
        const int lane = track.FirstLane(*slot.target.field) + index;
        const Track::Mode mode = track.GetMode();
        const float factor = mode == Track::Mode::Set ? 0 : mode == Track::Mode::Add ? 1 : values[index];
        // With rest 10 and weight 0.25, setting 4 gives factor 0.75 and offset 1, so 8.5. Adding 4
        // gives 10 + 1 = 11, and multiplying by 3 gives factor 1.5, so 15. Weight that no track
        // claims thus stays with the rest value.
        slot.factor[lane] += part.weight * (factor - 1);
        slot.offset[lane] += mode == Track::Mode::Multiply ? 0 : part.weight * values[index];
        slot.driven[lane] = true;
    }
}

void Poser::WriteLanes(Slot& slot, float share) const {
    const Lanes current = ReadLanes(slot.target);
    Lanes lanes = current;
    for (size_t lane = 0; lane < lanes.size(); ++lane) {
        // A value other than the one last written came from other code. This goes lane by lane, so
        // a new x leaves the rest value of y alone.
        if (current[lane] != slot.written[lane]) {
            slot.rest[lane] = slot.fadeFrom[lane] = current[lane];
        }
        if (slot.driven[lane] || !keepPose) {
            lanes[lane] =
                Lerp(slot.fadeFrom[lane], slot.rest[lane] * slot.factor[lane] + slot.offset[lane], share);
        }
    }
    // A pose that holds still writes nothing, so it sets off no hooks.
    if (lanes != current) {
        const FieldInfo& field = *slot.target.field;
        field.visit(slot.target.object.Get(), true,
                    [&](void* value) { FromLanes(*field.kind, lanes, value); });
        // A setter may clamp or round, which must not be taken for another's write.
        lanes = slot.target.object ? ReadLanes(slot.target) : lanes;
    }
    slot.written = lanes;
}

void Poser::WriteValue(Slot& slot) const {
    const FieldKind& kind = *slot.target.field->kind;
    const auto visit = [&](bool changes, const FieldInfo::Visitor& visitor) {
        slot.target.field->visit(slot.target.object.Get(), changes, visitor);
    };
    const void* wanted = slot.wanted;
    // The rest value is saved just before a clip first hides it.
    if (wanted && !slot.restValue) {
        slot.restValue = kind.create();
        visit(false, [&](void* value) { kind.copy(value, slot.restValue.get(), Unchanged); });
    }
    // Written only when the wanted key changes, so another's write lasts until the next key. These
    // values ignore the fade.
    if (std::exchange(slot.shown, wanted) != wanted && wanted) {
        visit(true, [&](void* value) { kind.copy(wanted, value, Unchanged); });
    } else if (!wanted && slot.restValue && !keepPose) {
        // Taken out of the slot before the write, since a hook may pose again during it. The next
        // clip to drive the field then saves a new rest value.
        const std::shared_ptr<void> rest = std::move(slot.restValue);
        visit(true, [&](void* value) { kind.copy(rest.get(), value, Unchanged); });
    }
}

} // namespace wenla
