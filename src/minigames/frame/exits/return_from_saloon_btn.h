/// The way out that the finish show ends with: to the map, or to where the story goes on.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Location;

class ReturnFromSaloonBtn final : public Component {
public:
    Ref<SceneObject> returnToCityBtn;
    Ref<SceneObject> returnToHomeBtn;
    /// Set by the story before this object first shows; none leads to the map.
    Ref<Location> returnLocation;

    void ExitFromMiniGame();

    static void Describe(TypeTable<ReturnFromSaloonBtn>& type);

private:
    void OnStart() override;
    std::string Destination() const;
};

} // namespace wenla
