/// The tool leaves a trail of objects, such as foam, until they fill an area.
#pragma once

#include "minigames/tasks/items/items_handle_task.h"

namespace wenla {

/// It works out its part count from the sizes of the area and of the templates' colliders.
class ItemFillTask final : public ItemsHandleTask {
public:
    /// Drawn at random, but never the last of several.
    std::vector<Ref<SceneObject>> templatesToSpawn;
    Ref<SceneObject> spawnPlace;
    /// The spacing of the objects that fill what the player has left, in the area's own units.
    float density = 0.5f;
    /// The share of its bounds that the area fills.
    float colliderFormFactor = 1;
    /// The table takes charge of the objects, so that a later stage can remove them.
    bool addObjInCure = false;
    /// The shortest time between two sounds.
    float soundCD = 0.1f;

    std::vector<Ref<SceneObject>> spawnedObjects;

    void StartCure(Callback<> onResult) override;
    void PlaySound() override;
    /// For developers: logs the value that `colliderFormFactor` should have.
    void CalculateFormFactor() const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ItemFillTask>& type);

private:
    void OnWake() override {}
    void OnStart() override;
    void CheckZone() override;
    /// Zero when no template has a collider.
    Vec2 SpawnSize() const;
    /// Whether one of its objects lies there.
    bool CheckObjects(Vec2 position) const;
    void SpawnObject(Vec2 position);
    void CheckCompletionPercent();
    void CompletePart();
    void FillLeastPlace();

    /// When the last copy of the sound began; the first waits `soundCD` from the start of the game.
    double lastSoundTime_ = 0;
};

} // namespace wenla
