/// Close-ups: the camera moves in for a stage or for a task.
#pragma once

#include "engine/scene/component.h"
#include "minigames/frame/table/sequence_drop_list.h"

namespace wenla {

class Cure;

// Holds where the close-up is and how to go there and back; the derived classes decide when.
class CustomCameraPosition : public Component {
public:
    /// In the world.
    Vec2 curePosition;
    float cureOrtographSize = 0;
    // When false, the camera is left in the close-up after the stage or task ends.
    bool backCameraToDefault = false;

    static void Describe(TypeTable<CustomCameraPosition>& type);

protected:
    void MoveIn() const;
    static void MoveBack();
};

// Checked at each next step of the table; moves in only at the stage named by `Sequence`.
class CustomCameraPosition_SequenceCorresponding final : public CustomCameraPosition,
                                                         public ISequenceCorresponding {
public:
    SequenceDropList Sequence;
    /// Set, it switches the close-up off.
    bool active = false;

    const std::string& SequenceID() const override { return Sequence.id; }
    void SetSequenceID(const std::string& id) override { Sequence.id = id; }
    void CheckCameraPos();
    void ReturnCameraPos();

    static void Describe(TypeTable<CustomCameraPosition_SequenceCorresponding>& type);

private:
    void OnStart() override;
};

class CustomCameraPosition_WithSequence final : public CustomCameraPosition {
public:
    // While empty, the camera is never moved in.
    Ref<Cure> myCure;

    static void Describe(TypeTable<CustomCameraPosition_WithSequence>& type);

private:
    void OnUpdate() override;
    void OnTaskEnded();

    // True from moving in until the cure's end, which keeps a running task from moving the camera
    // again.
    bool activate_ = false;
};

} // namespace wenla
