/// The boot's last picture, over a menu as it begins, until it has melted away.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// Once it has melted it goes with its object, and the pictures that nothing else shows go with it.
class BootCurtain final : public Component {
public:
    void LetGo();

    static void Describe(TypeTable<BootCurtain>& type);
};

} // namespace wenla
