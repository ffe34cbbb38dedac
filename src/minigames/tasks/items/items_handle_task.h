/// The tool treats a set of items one by one, as it is dragged over them.
#pragma once

#include "engine/core/lists.h"
#include "minigames/tasks/counted_task.h"

namespace wenla {

class SoundEmitter;

/// Each item is one part.
class ItemsHandleTask : public CountedTask {
public:
    /// Those still to do. Handling an item shows it.
    std::vector<Ref<SceneObject>> itemsToHandle;
    /// Its children join them at the start.
    Ref<SceneObject> parentAdditionalItems;
    /// How near the tip must come, unless it has a collider.
    float threshHold = 1;
    /// The share of items after which the rest are done by themselves.
    float completitionPercent = 1;
    Ref<SoundEmitter> itemInZoneSound;

    void StartCure(Callback<> onResult) override;
    virtual void PlaySound();
    /// Whether the tool's tip has a collider of its own, which then decides what lies under it.
    bool useCollider() const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ItemsHandleTask>& type);

protected:
    void OnWake() override;
    /// At each drag event of the tool.
    virtual void CheckZone();
    virtual void HandleItem(SceneObject& item);

    /// Runs the contact time down, and says whether it had run out already.
    bool IsTickDue();
    /// The same while the tool is on the task; a tick that is due starts the next wait.
    bool TakeTick(float nextWait);
    float TickOfAPart() const { return contactTime / static_cast<float>(Count(taskParts)); }
    bool IsEnough() { return FirstPart().Share() >= completitionPercent; }
    std::vector<Ref<SceneObject>> ItemsUnderTool() const;
    /// Counts it and takes it off the list.
    void Treat(const Ref<SceneObject>& item, bool hideTool);
    void HandleRestAndEnd();
    void ExpectContact(ContentCheck& check) const;

    float leastContactTime = 0;

private:
    void OnZoneChecked();
    /// Ends the task when the tool is let go; attached once, however many ticks come before that.
    void AttachPointerUpEvent();
    void CompleteOnGameItemUp();
};

/// Dots of cream, of which each tick spreads only the nearest.
class ItemHandleCreamTask final : public ItemsHandleTask {
    void CheckZone() override;
    void HandleItem(SceneObject& item) override;
    void OnZoneChecking();
};

/// Handling an item removes it.
class ItemRemovalTask final : public ItemsHandleTask {
    void HandleItem(SceneObject& item) override;
};

} // namespace wenla
