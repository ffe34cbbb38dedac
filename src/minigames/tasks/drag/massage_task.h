/// A massage, one area after another, with a dent in the skin that follows the finger.
#pragma once

#include "minigames/tasks/drag/drag_hands.h"
#include "minigames/tasks/drag/dragging_zone_task.h"

namespace wenla {

/// What the hands do during one part of a massage.
struct MassageHandsData {
    Ref<SceneObject> startTransform;
    /// They follow the finger up and down, as far as this point.
    bool moving = false;
    Ref<SceneObject> endTransform;
    /// The task's own when not set.
    Ref<DragHands> hands;
    DragHands::HandStates state = DragHands::HandStates::Idle;

    static void Describe(TypeTable<MassageHandsData>& type);
};

/// The tray is out of the way while it runs.
class MassageTask final : public DraggingZoneTask {
public:
    // One of each for every task part. A massage part has its area's collider on or below it.
    std::vector<Ref<SceneObject>> massageParts;
    std::vector<MassageHandsData> handData;
    Ref<DragHands> hands;
    Ref<SceneObject> Dent;
    /// The dent turns with the finger's movement over about this many world units.
    float acceleration = 1;
    /// Fades at the end.
    Ref<SceneObject> redNess;

    int currentMassagePart = -1;

    void StartCure(Callback<> onResult) override;
    void EndTask() override;

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<MassageTask>& type);

private:
    void OnStart() override;
    void OnTouchDown(Vec2 position) override;
    void OnTouchUp(Vec2 position) override;
    void OnDraggingZone(Vec2 direction, Vec2 position) override;
    void OnTimeDragDone() override;
    void BeginPart();
    void EndPart();
    void MoveHands(Vec2 finger) const;

    Vec2 directionStack_;
};

} // namespace wenla
