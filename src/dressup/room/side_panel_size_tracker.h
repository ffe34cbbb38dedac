/// Fits a panel into the height that its neighbours leave.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class UiRect;

class SidePanelSizeTracker final : public Component {
public:
    Ref<UiRect> parent;
    Ref<UiRect> myRect;
    /// Only the active ones take room.
    std::vector<Ref<UiRect>> objectsToTrack;

    void UpdateSize() const;

    static void Describe(TypeTable<SidePanelSizeTracker>& type);
};

/// Refits the panels whenever its own object comes or goes.
class SidePanelTrackerHelper final : public Component {
public:
    std::vector<Ref<SidePanelSizeTracker>> myTrackers;

    void UpdateMyTrackers() const;

    static void Describe(TypeTable<SidePanelTrackerHelper>& type);

private:
    void OnEnabled() override { UpdateMyTrackers(); }
    void OnDisabled() override { UpdateMyTrackers(); }
};

} // namespace wenla
