/*
 * Adds the base mask and its three subclasses to the given registry in a single call.
 */
#include "minigames/tasks/masks/mask_types.h"

#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/masks/erasing_mask.h"
#include "minigames/tasks/masks/transparent_erasing.h"

namespace wenla {

void RegisterMaskTypes(TypeRegistry& types) {
    types.Add<ErasingMask, ShreddingMask, SprayErasingMask, TransparentErasing>();
}

} // namespace wenla
