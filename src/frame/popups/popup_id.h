/// The popups, and the ways in which one can be closed.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

/// Each has a template at the address "Popups/<name>".
WENLA_ENUM(PopupId, None, DoYouWantToLogin = 100, AlreadyRated = 101, NoSignal = 200)

WENLA_ENUM(PopupCloseResult, None, Ok, Cancel, Yes, No)

} // namespace wenla
