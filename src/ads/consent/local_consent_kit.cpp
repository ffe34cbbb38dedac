/*
 * Answers consent requests on the device itself, with no network involved. Update settles status_,
 * which decides whether a form is available and whether ads may be requested; ShowForm then stores
 * the player's choice under kSettingKey and moves status_ to Obtained. The stored choice outlives
 * status_, which starts as Unknown, so CanRequestAds stays false until an update or an answered
 * form has set it.
 */
#include "ads/consent/local_consent_kit.h"

#include "engine/assets/assets.h"
#include "engine/device/device.h"
#include "engine/device/device_facts.h"
#include "engine/scene/container.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/save/stored_flag.h"

namespace wenla {

namespace {

constexpr std::string_view kFormAddress = "Consent/Form";
constexpr int kNetworkErrorCode = 2;

bool Rehearses(std::string_view path) {
    return Device::Facts().Other("consent") == path;
}

} // namespace

IConsentKit& IConsentKit::Current() {
    Container& container = Container::Project();
    if (!container.TryResolve<IConsentKit>()) {
        // Bound only when the project container has no kit yet, so one that was bound earlier is
        // kept.
        container.Bind<LocalConsentKit, IConsentKit>();
    }
    return container.Resolve<IConsentKit>();
}

void LocalConsentForm::Describe(TypeTable<LocalConsentForm>& type) {
    type.Operation("Choose", &LocalConsentForm::Choose);
}

void LocalConsentForm::Choose(bool agreed) {
    Owner().Destroy();
    // The field is emptied before the call, so the handler runs from a temporary and may replace
    // onAnswer without destroying itself.
    std::exchange(onAnswer, {})(agreed);
}

void LocalConsentKit::Update(const ConsentRequest&, Answer answer) {
    StartRoutine(AnswerUpdate(std::move(answer)));
}

Routine LocalConsentKit::AnswerUpdate(Answer answer) {
    // The wait keeps the answer from arriving while the caller is still inside Update.
    co_await NextFrame();
    if (Rehearses("update-fails")) {
        // A failed update leaves status_ as it was.
        answer(ConsentError{kNetworkErrorCode, "The consent status could not be fetched"});
        co_return;
    }
    if (Rehearses("required") || Rehearses("load-fails")) {
        // Has asks whether a choice is stored, not which one: a stored refusal also gives
        // Obtained, and CanRequestAds then reads the flag and returns false.
        status_ = Device::Settings().Has(kSettingKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
    } else {
        status_ = ConsentStatus::NotRequired;
    }
    answer(std::nullopt);
}

bool LocalConsentKit::CanRequestAds() const {
    return status_ == ConsentStatus::NotRequired ||
           (status_ == ConsentStatus::Obtained && ReadFlag(kSettingKey));
}

bool LocalConsentKit::IsConsentFormAvailable() const {
    return status_ == ConsentStatus::Required || status_ == ConsentStatus::Obtained;
}

void LocalConsentKit::LoadForm(Answer answer) {
    StartRoutine(AnswerLoad(std::move(answer)));
}

Routine LocalConsentKit::AnswerLoad(Answer answer) {
    co_await NextFrame();
    if (Rehearses("load-fails") || !IsConsentFormAvailable()) {
        answer(ConsentError{kNetworkErrorCode, "The consent form could not be fetched"});
    } else {
        answer(std::nullopt);
    }
}

// Asked again while it is up, the one form stays and answers the later request.
void LocalConsentKit::ShowForm(Answer onDismissed) {
    if (!shownForm_) {
        shownForm_ = World::Instantiate(*Assets::Load<LocalConsentForm>(kFormAddress), Owner());
    }
    shownForm_->onAnswer = {*this, [this, onDismissed](bool agreed) {
                                // Stored before onDismissed runs, so that a caller who asks
                                // CanRequestAds from there sees the new choice.
                                WriteFlag(kSettingKey, agreed);
                                status_ = ConsentStatus::Obtained;
                                shownForm_ = nullptr;
                                onDismissed(std::nullopt);
                            }};
}

void LocalConsentKit::Reset() {
    Device::Settings().Delete(kSettingKey);
    status_ = ConsentStatus::Unknown;
}

} // namespace wenla
