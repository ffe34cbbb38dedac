/// What the heroine wore when she left her room for the show.
#pragma once

#include "engine/core/per_run.h"
#include "engine/core/ref.h"

#include <vector>

namespace wenla {

class EquippableItem;

struct TransferModelShowCloth {
    /// The wardrobe's templates.
    static inline RunValue<std::vector<Ref<EquippableItem>>> dollItemsEquiped;
};

} // namespace wenla
