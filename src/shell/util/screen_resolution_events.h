/// The service that tells when the screen has changed its size.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class ScreenResolutionEvents final : public Component {
public:
    /// A moment after each change, once the interface has followed it.
    Event<> OnResolutionChanged;

    void BroadCastResolutionChangedEvent() { OnResolutionChanged.Raise(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 lastResolution_;
};

} // namespace wenla
