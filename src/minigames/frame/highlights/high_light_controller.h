/// Outlines the places of the current stage, once the tray has settled on it.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class HighlightedZone;

class HighLightController final : public Component {
public:
    static inline Ref<HighLightController> Instance;

    /// Switched off at the end of the first stage.
    std::vector<Ref<HighlightedZone>> activeZones;
    /// The parent of overlays made from a template, for zones that name none.
    Ref<SceneObject> defaultHighlightSpace;
    /// For a scene to bind; the controller outlines the next stage's zones whatever it says.
    bool waitingForNextStage = false;

    void ActivateAvailableZones() { StartRoutine(CheckReady()); }
    void DeactivateActiveZones();
    // These two do nothing for an object that is gone, or has no `HighlightedZone`.
    static void HighlightSceneObject(Ref<SceneObject> object);
    static void DeactivateZone(Ref<SceneObject> object);

    static void Describe(TypeTable<HighLightController>& type);

private:
    void OnWake() override;
    void OnStart() override;
    Routine CheckReady();

    std::vector<Ref<HighlightedZone>> highlightZones_;
};

} // namespace wenla
