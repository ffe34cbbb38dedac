/// The base of the scripts that each serve one format of one network.
#pragma once

#include "ads/ads_type.h"
#include "ads/scripts/base_log_script.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"

namespace wenla {

class Component;
class IMainThreadExecutor;
struct AppConfig;

class BaseAdScript : public BaseLogScript {
public:
    const AdsType adsType;

    /// Names the script, keeps the host and the executor, and starts loading an ad.
    virtual void Init(Component& host, IMainThreadExecutor& executor, const AppConfig& config) = 0;
    virtual bool IsReadyToShow() const = 0;
    virtual bool IsExecutingNow() const = 0;
    /// Stops listening to the network.
    virtual void Dispose() = 0;

    /// Every callback of a network goes through here before it touches the script. It may be called from
    /// any thread, and the action is dropped if the script has gone by then.
    void CallInMainThread(Callback<> action) const;

protected:
    explicit BaseAdScript(AdsType type) : adsType(type) {}

    void SetCoroutinePlayer(Component& host);
    void SetMaintThreadExecutor(IMainThreadExecutor& executor);
    TaskHandle StartCoroutine(Routine routine) const;
    static void StopCoroutine(const TaskHandle& routine) { routine.Stop(); }
    /// In real time, and never inside this call.
    TaskHandle Wait(float seconds, Callback<> action) const;

private:
    Routine CorWait(float seconds, Callback<> action) const;

    Ref<Component> host_;
    Ref<IMainThreadExecutor> executor_;
    /// Other threads may watch this, where they may not copy a `Ref`.
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>();
};

} // namespace wenla
