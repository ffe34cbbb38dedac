/// The way from the room to the map. It draws attention to itself when the story is waiting there.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class LissajuMover;

class BackToCityButton final : public Component {
public:
    Ref<SceneObject> lockedButton;
    Ref<SceneObject> availableButton;
    /// Seconds before it starts to beckon.
    float trackTime = 20;
    Ref<LissajuMover> visualizer;
    bool helping = false;

    void AllowButton() const { SetLocked(false); }
    /// Only the first call counts.
    void TrackNeedForHelp();

    static void Describe(TypeTable<BackToCityButton>& type);

private:
    void OnStart() override;
    void SetLocked(bool locked) const;
};

} // namespace wenla
