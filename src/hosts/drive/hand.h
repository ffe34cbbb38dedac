/// The player's finger or mouse. All it ever does is report input events and let frames run.
#pragma once

#include "hosts/drive/target.h"

namespace wenla {

class Condition;
class DrivenGame;

class Hand {
public:
    enum class Kind { Touch, Mouse };

    explicit Hand(DrivenGame& game) : game_(game) {}

    void SetKind(Kind kind);
    void Press(const Target& target);
    void Release();
    /// Again and again, whenever the target is in reach. Returns the seconds that it took.
    double TapUntil(const Target& target, const Condition& condition, double patience);
    /// Until the release, moves and rubs bring `tip` (a dragged tool's point) to their target, not the
    /// finger.
    void Aim(const Target& tip);
    void Move(const Target& target, double seconds);
    /// Once over the whole area.
    void Rub(const Target& target);
    /// Returns the seconds that it took.
    double RubUntil(const Target& target, const Condition& condition, double patience);

private:
    /// Launches the game; throws when a player could not touch it now.
    void ExpectGameInReach();
    void ExpectHeld() const;
    /// From the finger to what is aimed with.
    Vec2 Reach() const;
    /// Reports the move, and runs a frame.
    void MoveTo(Vec2 position);

    DrivenGame& game_;
    Kind kind_ = Kind::Touch;
    Vec2 position_;
    Ref<SceneObject> tip_;
    bool held_ = false;
};

} // namespace wenla
