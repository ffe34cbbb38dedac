/// Buttons of the map that go straight to a place, under the same rules as its towers.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Location;

class TravelBtn : public Component {
public:
    Ref<Location> travelLoc;

    virtual void Travel();

    static void Describe(TypeTable<TravelBtn>& type);

protected:
    /// False outside the map. Asking may start the cut scene that sends her elsewhere.
    bool MayTravel() const;
};

/// Leads back to where she entered the reward room from, or else to its first option.
class OptionalTravelBtn final : public TravelBtn {
public:
    struct TravelOption {
        Ref<Location> location;
        /// What shows this option.
        std::vector<Ref<SceneObject>> sceneObjects;

        static void Describe(TypeTable<TravelOption>& type);
    };

    std::vector<TravelOption> optionalLocations;

    static void Describe(TypeTable<OptionalTravelBtn>& type);

private:
    void OnStart() override;
};

} // namespace wenla
