/// Shows the frame rate in the top left corner of the screen, over everything.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class UiRect;
class UiText;

class SimpleFpsMeter final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    Ref<UiRect> box_;
    Ref<UiText> label_;
};

} // namespace wenla
