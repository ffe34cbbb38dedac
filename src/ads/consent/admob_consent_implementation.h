/// Takes the player through the consent kit's flow at every launch, and keeps a form ready for later.
#pragma once

#include "ads/consent/i_consent_kit.h"
#include "ads/consent/i_consent_service.h"
#include "ads/scripts/base_log_script.h"
#include "engine/core/routine.h"

namespace wenla {

class AdmobConsentImplementation final : public BaseLogScript, public IConsentImplementation {
public:
    std::string ScriptName() const override { return "AdmobConsentManager"; }

    Event<>& OnUpdateStatus() override { return onUpdateStatus_; }
    bool IsNeedRevokeButton() const override;
    void Init(IMainThreadExecutor& executor, GlobalCoroutinePlayer& host) override;
    void Revoke() override { ShowConsentForm({}); }

    std::string DebugStatus() const override;
    void DebugReset() override;
    void DebugUpdate() override { UpdateConsentInfo({}); }
    void DebugLoadForm() override { LoadConsentForm({}); }
    void DebugShowForm() override { ShowConsentForm({}); }

private:
    /// The kit's error as text; none for a success.
    using Failure = std::optional<std::string>;
    /// Whether it went well, and the kit's error if not. A later request replaces the one still waiting.
    using Completion = Callback<bool, const std::string&>;

    Routine RunFlow();

    void UpdateConsentInfo(Completion completion);
    void OnConsentInfoUpdated(const Failure& failure);
    void LoadConsentForm(Completion completion);
    void OnLoadConsentForm(const Failure& failure);
    void ShowConsentForm(Completion completion);
    void OnShowConsentFrom(const Failure& failure);
    static void Complete(Completion& completion, const Failure& failure);

    /// An answer for the kit, which reaches `handler` on the game's thread.
    IConsentKit::Answer OnMainThread(void (AdmobConsentImplementation::*handler)(const Failure&));
    void LogOutcome(std::string_view step, const Failure& failure, std::string_view details = {}) const;

    Ref<IMainThreadExecutor> executor_;
    Ref<GlobalCoroutinePlayer> host_;
    Event<> onUpdateStatus_;
    Completion updateCompletion_;
    Completion loadCompletion_;
    Completion showCompletion_;
    bool updated_ = false;
    bool formLoaded_ = false;
    // The flow waits on these, so a request from elsewhere in the meantime cannot strand it.
    bool updating_ = false;
    bool loading_ = false;
    bool showing_ = false;
};

} // namespace wenla
