/// Privacy consent, as the game and the developer's panel see it.
#pragma once

#include "engine/core/event.h"

namespace wenla {

class GlobalCoroutinePlayer;
class IMainThreadExecutor;

class IConsentService {
public:
    virtual ~IConsentService() = default;

    /// The status may have changed.
    virtual Event<>& OnUpdate() = 0;
    virtual bool IsNeedForThisStore() const = 0;
    virtual bool IsNeedRevokeButton() const = 0;
    /// Shows the form again.
    virtual void Revoke() = 0;
};

class IConsentImplementation {
public:
    virtual ~IConsentImplementation() = default;

    virtual Event<>& OnUpdateStatus() = 0;
    virtual bool IsNeedRevokeButton() const = 0;
    virtual void Init(IMainThreadExecutor& executor, GlobalCoroutinePlayer& host) = 0;
    virtual void Revoke() = 0;

    virtual std::string DebugStatus() const = 0;
    virtual void DebugReset() = 0;
    virtual void DebugUpdate() = 0;
    virtual void DebugLoadForm() = 0;
    virtual void DebugShowForm() = 0;
};

class IConsentServiceDebug {
public:
    virtual ~IConsentServiceDebug() = default;
    /// May be none.
    virtual Ref<IConsentImplementation> Implementation() const = 0;
};

} // namespace wenla
