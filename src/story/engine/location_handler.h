/// Tells the story which place a scene is.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Location;

class LocationHandler final : public Component {
public:
    Ref<Location> handledLocation;

    static void Describe(TypeTable<LocationHandler>& type);

private:
    void OnStart() override;
};

} // namespace wenla
