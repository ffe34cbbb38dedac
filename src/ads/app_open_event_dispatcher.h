/// Passes the networks' requests to show an app-open ad on to the ad service.
#pragma once

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/types/describe.h"

namespace wenla {

class GlobalCoroutinePlayer;
class IAdsImplementation;

class IAppOpenEventDispatcher {
public:
    virtual ~IAppOpenEventDispatcher() = default;

    virtual Event<IAdsImplementation&>& OnOnAppOpenRequestToShow() = 0;
    /// Dropped while paused.
    virtual void DispatchShowEvent(IAdsImplementation& implementation) = 0;
    /// A pause lifts only after a moment, since closing such an ad looks just like opening the game.
    virtual void Pause(bool paused) = 0;
};

class AppOpenEventDispatcher final : public Object, public IAppOpenEventDispatcher {
public:
    Event<IAdsImplementation&>& OnOnAppOpenRequestToShow() override { return onRequest_; }
    void DispatchShowEvent(IAdsImplementation& implementation) override;
    void Pause(bool paused) override;
    /// Where the pause is lifted.
    void Construct(GlobalCoroutinePlayer& host);

    static void Describe(TypeTable<AppOpenEventDispatcher>& type);

private:
    Event<IAdsImplementation&> onRequest_;
    Ref<GlobalCoroutinePlayer> host_;
    TaskHandle unpause_;
    /// Seconds of game time.
    float unpauseDelay_ = 0.5f;
    bool paused_ = false;
};

} // namespace wenla
