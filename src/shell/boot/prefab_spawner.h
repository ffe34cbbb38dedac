/// Puts a copy of a template below its object.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class PrefabSpawner final : public Component {
public:
    Ref<SceneObject> prefabToSpawn;
    bool spawnOnAwake = false;

    void SpawnPrefab();

    static void Describe(TypeTable<PrefabSpawner>& type);

private:
    void OnWake() override;
};

} // namespace wenla
