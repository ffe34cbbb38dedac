/*
 * Lets the player choose a language and shows which one is current. A click only hands the code to
 * the localisation service; the views change when that service raises its event.
 * `ButtonSetLanguage` and `LocalizationIndicator` listen while they are enabled and compare their
 * codes with the current one.
 */
#include "frame/localization/language_controls.h"

#include "engine/localization/localization.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "frame/localization/i_localization_service.h"
#include "frame/sound/sound_service.h"

namespace wenla {

void BaseButtonSetLanguage::Describe(TypeTable<BaseButtonSetLanguage>& type) {
    type.Required("selected", &BaseButtonSetLanguage::selected)
        .Required("langCode", &BaseButtonSetLanguage::langCode)
        .Inject(&BaseButtonSetLanguage::localizationService_)
        .Operation("Click", &BaseButtonSetLanguage::Click)
        .Operation("UpdateView", &BaseButtonSetLanguage::UpdateView)
        .Operation("Test", &BaseButtonSetLanguage::Test);
}

void BaseButtonSetLanguage::Validate(ContentCheck& check) const {
    const Language* language = Localization::FindLanguage(langCode);
    // Finding a language is not enough: the code must match letter for letter, because
    // `UpdateView` compares plain text. A button with "EN" would never be marked while the current
    // code is "en".
    check.Expect(language && language->code == langCode, "no language has the code '{}'", langCode);
}

void BaseButtonSetLanguage::Click() {
    // The mark is not touched here. It follows through the service's event, and this base class
    // does not subscribe to that.
    localizationService_->SetLanguageCode(langCode);
}

void BaseButtonSetLanguage::UpdateView() {
    selected->SetActive(langCode == localizationService_->CurrentLangCode());
}

void BaseButtonSetLanguage::Test() const {
    [[maybe_unused]] const Ref<IButton> found = Get<IButton>();
}

void ButtonSetLanguage::Describe(TypeTable<ButtonSetLanguage>& type) {
    // Naming the base brings in its fields, operations and injected service, on which this class
    // relies.
    type.Base<BaseButtonSetLanguage>().Inject(&ButtonSetLanguage::soundService_);
}

void ButtonSetLanguage::Validate(ContentCheck& check) const {
    // The override hides the base check, so it has to be called by name.
    BaseButtonSetLanguage::Validate(check);
    // `OnEnabled` and `OnDisabled` use the button without testing for it, so content without one
    // is reported here.
    check.Expect(static_cast<bool>(Get<Button>()), "a language button needs a Button on its object");
}

void ButtonSetLanguage::OnEnabled() {
    Get<Button>()->onClick.Add(*this, &ButtonSetLanguage::Click);
    localizationService_->OnLocalizationChanged().Add(*this, &ButtonSetLanguage::UpdateView);
    // The language may have changed while the button was disabled and not listening, so it catches
    // up at once.
    UpdateView();
}

void ButtonSetLanguage::OnDisabled() {
    // Undoes both subscriptions of `OnEnabled`; the two methods must be changed together.
    Get<Button>()->onClick.Remove(*this);
    localizationService_->OnLocalizationChanged().Remove(*this);
}

void ButtonSetLanguage::Click() {
    // The sound comes first, so it is heard even if setting the language throws.
    soundService_->PlayClick();
    BaseButtonSetLanguage::Click();
}

void LocalizaedObject::Describe(TypeTable<LocalizaedObject>& type) {
    type.Required("langCode", &LocalizaedObject::langCode)
        .Required("sceneObject", &LocalizaedObject::sceneObject);
}

void LocalizationIndicator::Describe(TypeTable<LocalizationIndicator>& type) {
    type.Required("objects", &LocalizationIndicator::objects)
        .Inject(&LocalizationIndicator::localizationService_);
}

void LocalizationIndicator::OnEnabled() {
    localizationService_->OnLocalizationChanged().Add(*this, &LocalizationIndicator::UpdateView);
    // Sets the objects right from the start, without waiting for the next change of language.
    UpdateView();
}

void LocalizationIndicator::OnDisabled() {
    localizationService_->OnLocalizationChanged().Remove(*this);
}

void LocalizationIndicator::UpdateView() const {
    for (const LocalizaedObject& entry : objects) {
        // With entries for "en", "de" and "en" and the current code "en", the first and third are
        // shown and the second is hidden. A code that no entry has hides them all. If two entries
        // share an object, the later one decides.
        entry.sceneObject->SetActive(entry.langCode == localizationService_->CurrentLangCode());
    }
}

} // namespace wenla
