/// What the salons' controllers share: how a dragged tool is applied and when it goes back.
#pragma once

#include "minigames/frame/table/mini_games_with_table.h"

namespace wenla {

/// By itself it applies the tool on every drag, and always sends it back when it is let go.
class SalonController : public MiniGamesWithTable {
public:
    void ChooseCureMethod(const GameCollider* zone, Vec2 point) { DoingWithFaceObject(zone, point); }

    static void Describe(TypeTable<SalonController>& type);

protected:
    void OnPointerDragEvent(GameItemOnScroll& tool) override;
    void OnPointerUpEvent(GameItemOnScroll& tool) override;

    void StartForcedCures();
    /// For the `Validate` of a controller that talks to the face.
    void ExpectFace(ContentCheck& check) const;
    /// Whether the visit has just come to that stage.
    bool IsAtStage(int index) const { return numberNeedItem == index; }
};

/// Also starts the forced tasks, leaves a hidden tool to the task that hid it, and counts a tool that is
/// still held after a change of stage as taken again.
class DragSalonController : public SalonController {
public:
    /// Adds parts to the current stage.
    void ForceProgressPart(int parts);

    static void Describe(TypeTable<DragSalonController>& type);

protected:
    void OnPointerDragEvent(GameItemOnScroll& tool) override;
    void OnPointerUpEvent(GameItemOnScroll& tool) override;
    void NextStep() override;

    virtual bool ReturnsHiddenTools() const { return false; }
    /// Runs when a stage begins, before its forced tasks start.
    virtual void PrepareStage() {}

private:
    bool inDrag_ = false;
};

/// The feet and nails.
class SabelHouse final : public DragSalonController {};

class EarSalon final : public DragSalonController {};

/// The sewing room.
class ShowRoomMiniGame final : public DragSalonController {
    bool ReturnsHiddenTools() const override { return true; }
};

} // namespace wenla
