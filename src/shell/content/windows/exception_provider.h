/// What the player is told about a failed download, and what she can do about it.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/enums.h"

#include <string>

namespace wenla {

namespace AddressableLoading {

class LoadingOperation;

struct Exception {
    /// A term, or else the error's own text.
    std::string DisplayedKey;
    /// What the error window's yes button does.
    Callback<LoadingOperation&> ResolutionAction;
};

} // namespace AddressableLoading

class ExceptionProvider {
public:
    /// The kinds of failure that it tells apart by their words; it reads the words themselves.
    WENLA_NESTED_ENUM(AvailableExceptionKeys, Requestaborted, Outofmemory, NoInternetConnection,
                      Requesttimeout)

    static AddressableLoading::Exception GetException(const std::string& exceptionMessage);
};

} // namespace wenla
