/// Adds a coloured "x2" to the label of the button that doubles a reward.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace wenla {

class UiText;

class ClaimX2Text final : public Component {
public:
    Ref<UiText> text;
    Color x2Color;

    static void Describe(TypeTable<ClaimX2Text>& type);

private:
    void OnStart() override;
};

} // namespace wenla
