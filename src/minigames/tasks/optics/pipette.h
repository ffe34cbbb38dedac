/// The eye drops' pipette, which has to be pulled up out of its bottle before it can be carried.
#pragma once

#include "minigames/frame/tools/dedicated_controlled_item.h"

namespace wenla {

/// Its own object is the bottle, and stays in the tray.
class Pipette final : public DedicatedControlledItem {
public:
    /// Has a sprite, and the tool's action point below it.
    Ref<SceneObject> pipette;

    bool pipettePulled = false;

    Vec2 CurrentPosition() const override { return pipette->Position(); }
    void OnDrag(const PointerEvent& event) override;
    void MoveTo(Vec2 target) override { pipette->SetPosition(target); }
    void Init(const PointerEvent& event) override;
    void Hide(bool hidden) override { pipette->SetActive(!hidden); }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Pipette>& type);

private:
    void PullOut();

    /// How far up it must be pulled.
    float shift_ = 0;
};

} // namespace wenla
