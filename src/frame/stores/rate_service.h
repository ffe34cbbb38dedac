/// Sends the player to rate the game, in the way of the target store.
#pragma once

#include "engine/types/describe.h"
#include "frame/stores/rate_implementations.h"

namespace wenla {

class IRateService {
public:
    virtual ~IRateService() = default;

    /// True once the player has been sent, or has declined; no store says whether they rated.
    virtual bool AlreadyRated() const = 0;
    virtual void TryToRate() = 0;
    virtual void BadVote() = 0;
};

class RateService final : public Object, public IRateService {
public:
    void Construct(IPopupService& popupsService, IExternalCmdsService& externalCmdsService,
                   IAppConfigProvider& appConfigProvider);

    bool AlreadyRated() const override;
    void TryToRate() override;
    void BadVote() override { MarkRated(); }

    static void Describe(TypeTable<RateService>& type);

private:
    static void MarkRated();

    /// Some stores have none.
    Hold<IRateImplementation> implementation_;
    Ref<IAppConfigProvider> appConfigProvider_;
};

} // namespace wenla
