/*
 * Keeps the host in a static reference and creates another object whenever that reference is
 * empty, as on the first call.
 */
#include "shell/util/scene_routine_host.h"

#include "engine/scene/world.h"
#include "engine/types/type_table.h"

namespace wenla {

SceneRoutineHost& SceneRoutineHost::Current() {
    static Ref<SceneRoutineHost> host;
    if (!host) {
        host = World::Create("GameDressUpCorutine").Add<SceneRoutineHost>();
    }
    return *host;
}

} // namespace wenla
