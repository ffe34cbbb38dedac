/// The game's own consent kit. The game collects nothing, so it says that no consent is required.
#pragma once

#include "ads/consent/i_consent_kit.h"
#include "engine/scene/component.h"

namespace wenla {

/// The small form of that kit.
class LocalConsentForm final : public Component {
public:
    Callback<bool> onAnswer;

    void Choose(bool agreed);

    static void Describe(TypeTable<LocalConsentForm>& type);
};

/// The device's fact "consent" gives the other paths: "required", "update-fails" or "load-fails".
class LocalConsentKit final : public Component, public IConsentKit {
public:
    static constexpr std::string_view kSettingKey = "Consent.Agreed";

    void Update(const ConsentRequest& request, Answer answer) override;
    ConsentStatus Status() const override { return status_; }
    bool CanRequestAds() const override;
    bool IsConsentFormAvailable() const override;
    void LoadForm(Answer answer) override;
    void ShowForm(Answer onDismissed) override;
    void Reset() override;

private:
    Routine AnswerUpdate(Answer answer);
    Routine AnswerLoad(Answer answer);

    ConsentStatus status_ = ConsentStatus::Unknown;
    Ref<LocalConsentForm> shownForm_;
};

} // namespace wenla
