/// The tool brings things, one at a time, that then glide into their places.
#pragma once

#include "minigames/tasks/counted_task.h"

namespace wenla {

class SoundEmitter;

/// Each place is one task part.
class StoneTask : public CountedTask {
public:
    /// Each has a sprite, lies in its final place, and is inactive until it is brought.
    std::vector<Ref<SceneObject>> itemsToPlace;
    /// How near a free place the tool must come.
    float threshHold = 1;
    /// World units a second.
    float movePlacementSpeed = 10;
    Ref<SoundEmitter> plateSound;

    void StartCure(Callback<> onResult) override;

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<StoneTask>& type);

protected:
    /// At each drag event of the tool.
    virtual void CheckZone();
    /// The place to fill now, or -1.
    virtual int GetClosestStone() const;
    float DistanceTo(int place) const;
    int LandedCount() const { return landed_; }

private:
    void SetSprite();
    void ShowOnTool(int place) const;
    Routine Land(int place, Vec2 from);

    int landed_ = 0;
};

/// Cups set on the back.
class BankTask final : public StoneTask {};

/// The places are filled in order, each with a tool of its own.
class LenseTask final : public StoneTask {
public:
    void StartCure(Callback<> onResult) override;
    bool IsActionPointerUnderMe() override;

private:
    int GetClosestStone() const override;
    void TakeNextTool();

    int currentItem_ = 0;
};

/// Rubbing lathers: each movement counts, and so does each of the dots in `itemsToPlace` that it touches.
class SoapCure final : public StoneTask {
public:
    /// One part for all the dots.
    void OnLoaded() override { CountedTask::OnLoaded(); }
    void Validate(ContentCheck& check) const override;

private:
    void OnStart() override;
    void CheckZone() override;
};

} // namespace wenla
