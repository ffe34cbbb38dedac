#include "game/game_types.h"

#include "ads/ads_types.h"
#include "engine/engine.h"
#include "engine/scene/layer.h"
#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "frame/frame_types.h"
#include "minigames/tasks/masks/mask_types.h"
#include "shell/shell_types.h"
#include "story/engine/location.h"

namespace wenla {

void RegisterAllTypes() {
    Layer::Declare({"Tools", "PlayZone", "WayPoint", "Car", "Snapshot", "CutScene"});

    TypeRegistry& types = TypeRegistry::Instance();
    RegisterEngineTypes(types);
    RegisterFrameTypes(types);
    RegisterAdsTypes(types);
    RegisterShellTypes(types);
    types.Add<Location>();
    RegisterMaskTypes(types);
}

} // namespace wenla
