/// Starts the privacy-consent flow at launch, whether or not any advertisement is ever shown.
#pragma once

#include "ads/consent/i_consent_service.h"
#include "engine/scene/container.h"

namespace wenla {

class ConsentImplementation {
public:
    /// An `IConsentImplementation`.
    static Hold<Object> Create();
};

class ConsentService final : public Object,
                             public IConsentService,
                             public IConsentServiceDebug,
                             public IInitializeHook {
public:
    /// A back end for working on the revoke button: it always wants one, and asks nothing.
    class EditorDummyImplementation;

    void Constuct(IMainThreadExecutor& executor, GlobalCoroutinePlayer& host);
    void Initialize() override { InitConsent(); }

    /// Without a back end there is nothing to hear.
    Event<>& OnUpdate() override {
        return Implementation() ? Implementation()->OnUpdateStatus() : noBackEndUpdates_;
    }
    bool IsNeedForThisStore() const override { return true; }
    bool IsNeedRevokeButton() const override {
        return Implementation() && Implementation()->IsNeedRevokeButton();
    }
    void Revoke() override;
    Ref<IConsentImplementation> Implementation() const override;

    static void Describe(TypeTable<ConsentService>& type);

private:
    void InitConsent() const;
    /// Says so in the log when it has none.
    bool HasImplementation() const;

    Ref<IMainThreadExecutor> executor_;
    Ref<GlobalCoroutinePlayer> host_;
    Hold<Object> implementation_;
    Event<> noBackEndUpdates_;
};

class ConsentService::EditorDummyImplementation final : public Object, public IConsentImplementation {
public:
    Event<>& OnUpdateStatus() override { return onUpdateStatus_; }
    bool IsNeedRevokeButton() const override { return true; }
    void Init(IMainThreadExecutor&, GlobalCoroutinePlayer&) override { onUpdateStatus_.Raise(); }
    void Revoke() override;

    std::string DebugStatus() const override { return "Editor dummy!"; }
    void DebugReset() override {}
    void DebugUpdate() override {}
    void DebugLoadForm() override {}
    void DebugShowForm() override {}

private:
    Event<> onUpdateStatus_;
};

} // namespace wenla
