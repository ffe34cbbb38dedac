/// The boot's last picture, carried over into the run's first menu until it has melted away.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// Only the first menu of a run shows it, so once it has melted, or when a later menu starts, it goes with
/// its object, and the pictures that nothing else shows go with it.
class BootCurtain final : public Component {
public:
    void LetGo();

    static void Describe(TypeTable<BootCurtain>& type);
};

} // namespace wenla
