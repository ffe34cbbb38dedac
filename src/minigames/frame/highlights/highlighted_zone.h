/// A place that is outlined while there is work to do on it.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"
#include "minigames/frame/table/sequence_drop_list.h"

namespace wenla {

class Cure;

class HighlightedZone : public Component {
public:
    /// The outline is `overlap`, which stays in the scene, or a new copy of `overlapTemplate` each time.
    WENLA_NESTED_ENUM(OverlapType, Preset, Template)

    std::vector<SequenceDropList> sequences;
    OverlapType overlapType = OverlapType::Preset;
    /// Either carries a `MovingLineOffset`.
    Ref<SceneObject> overlap;
    Ref<SceneObject> overlapTemplate;
    Ref<SceneObject> overlapTransform;
    bool hideOverlapOnGameItemTake = false;

    bool active = false;

    virtual bool IsAvailable() const;
    void ActivateHighlight();
    void DeactivateHighlight();
    void ShowOverlap() { SetOverlapShown(true); }
    void HideOverlap() { SetOverlapShown(false); }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<HighlightedZone>& type);

private:
    void SetOverlapShown(bool shown) const;
};

/// Switches itself off when its task is done.
class HighlightedCure final : public HighlightedZone {
public:
    /// The one on this object when not set.
    Ref<Cure> myCure;

    void CheckCure();

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<HighlightedCure>& type);

private:
    void OnWake() override;
};

} // namespace wenla
