/// A localisation service without texts, for a build that has none.
#pragma once

#include "frame/localization/i_localization_service.h"
#include "frame/webbridge/i_external_cmds_service.h"

#include <stdexcept>

namespace wenla {

// Answers with fixed values and forgets what it is told, so callers need no special case for a
// missing service, except when they set a language by its code.
class DummyLocalizationService final : public Object, public ILocalizationService {
public:
    // Listeners can be added and removed as usual, but nothing in this class raises the event.
    Event<>& OnLocalizationChanged() override { return onLocalizationChanged_; }
    std::vector<std::string> GetAllLanguages() const override { return {}; }
    std::string CurrentLangCode() const override { return kCode; }
    std::string GetText(std::string_view) const override { return {}; }
    void SetLanguageAndCode(std::string_view, std::string_view) override {}
    // `BaseButtonSetLanguage::Click` calls this one, so a language button used with this service
    // ends in the exception.
    void SetLanguageCode(std::string_view) override { throw std::logic_error("not implemented"); }
    std::string GetLanguageCode(std::string_view) const override { return kCode; }
    std::string GetDeviceLangCode() const override { return {}; }
    // This and `Dispose` are not part of the interface, so they can be called only through the
    // class itself.
    void Init(IExternalCmdsService&) {}
    void Dispose() {}

private:
    static constexpr const char* kCode = "ru";

    Event<> onLocalizationChanged_;
};

} // namespace wenla
