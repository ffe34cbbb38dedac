/// A place in the story, shared by the map, the salons and the story's steps.
#pragma once

#include "engine/assets/address.h"
#include "engine/assets/asset.h"
#include "engine/localization/term.h"

namespace wenla {

/// Its `Name()` identifies it in saves.
class Location final : public Asset {
public:
    Term locationName;
    /// Empty for a place that is only a tower or a window.
    SceneAddress scene;
    /// Mirrors the stored flag while a story runs.
    bool locked = true;

    static void Describe(TypeTable<Location>& type);
};

} // namespace wenla
