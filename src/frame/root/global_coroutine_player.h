/// The host on which plain services start routines. It lasts the run, so no scene change stops them.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class GlobalCoroutinePlayer final : public Component {};

} // namespace wenla
