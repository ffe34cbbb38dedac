/*
 * Instantiates a template under its own object, on waking if so set, or whenever content calls the
 * operation.
 */
#include "shell/boot/prefab_spawner.h"

#include "engine/scene/world.h"
#include "engine/types/type_table.h"

namespace wenla {

void PrefabSpawner::Describe(TypeTable<PrefabSpawner>& type) {
    type.Required("prefabToSpawn", &PrefabSpawner::prefabToSpawn)
        .Field("spawnOnAwake", &PrefabSpawner::spawnOnAwake)
        .Operation("SpawnPrefab", &PrefabSpawner::SpawnPrefab);
}

void PrefabSpawner::OnWake() {
    if (spawnOnAwake) {
        SpawnPrefab();
    }
}

// Keeps no record of the copy, so calling it again adds another beside the first.
void PrefabSpawner::SpawnPrefab() {
    World::Instantiate(*prefabToSpawn, Owner());
}

} // namespace wenla
