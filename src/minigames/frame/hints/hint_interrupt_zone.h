/// Notices the first press on its area.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class Collider;

class HintInterruptZone final : public Component {
public:
    /// Its own collider when not set.
    Ref<Collider> myZone;
    Event<> OnInterruptCall;

    bool touched = false;

    static void Describe(TypeTable<HintInterruptZone>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTouchDown(Vec2 screenPoint);
};

} // namespace wenla
