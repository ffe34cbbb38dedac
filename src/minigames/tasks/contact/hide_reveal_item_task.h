/// Rubbing with a tool fades sprites out, or in.
#pragma once

#include "minigames/tasks/counted_task.h"

namespace wenla {

class NapkinControlledItem;
class SpriteRenderer;

class HideRevealItemTask : public CountedTask {
public:
    bool reveal = false;
    std::vector<Ref<SceneObject>> itemsToHandle;
    /// Alpha a second.
    float colorChangeSpeed = 1;
    /// The share of its parts after which the rest is done by itself.
    float completitionPercent = 0.7f;
    /// A tool that is held still keeps counting.
    bool provideOnPointerStays = true;
    /// A template, copied to the tool's tip at each tick.
    Ref<SceneObject> particlesOnContact;

    void StartCure(Callback<> onResult) override;
    void DestroyMyObject() { DestroyObjectsOnExit(); }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<HideRevealItemTask>& type);

protected:
    virtual void OnZoneChecked();

private:
    void OnUpdate() override;
    void CheckZone();
    void ChangeColor();

    std::vector<Ref<SpriteRenderer>> spriteRenderers_;
    Vec2 lastPosition_;
    /// What the sprites are heading for.
    float currentAlpha_ = 0;
    float leastContactTime_ = 0;
};

/// The same with a napkin, which crumples as it wipes.
class WipingWithNapkin final : public HideRevealItemTask {
public:
    void StartCure(Callback<> onResult) override;

private:
    void OnZoneChecked() override;
    void RegisterItem();

    Ref<NapkinControlledItem> currentItem_;
};

} // namespace wenla
