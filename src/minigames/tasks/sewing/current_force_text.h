/// Shows the sewing machine's force in this object's text, for tuning it.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class SewingMachine;
class UiText;

class CurrentForceText final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<SewingMachine> machine_;
    Ref<UiText> text_;
};

} // namespace wenla
