/// What the player is told about a failed download, and what she can do about it.
#pragma once

#include "engine/core/callback.h"

#include <string>

namespace wenla {

class LoadingOperation;

struct Exception {
    /// A term, or else the error's own text.
    std::string DisplayedKey;
    /// What the error window's yes button does.
    Callback<LoadingOperation&> ResolutionAction;
};

class ExceptionProvider {
public:
    static Exception GetException(const std::string& exceptionMessage);
};

} // namespace wenla
