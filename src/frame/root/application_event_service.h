/// Tells plain services when the game gains or loses the focus.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class ApplicationEventService final : public Component {
public:
    static inline Event<bool> OnAppFocus;

private:
    void OnFocusChanged(bool focused) override { OnAppFocus.Raise(focused); }
};

} // namespace wenla
