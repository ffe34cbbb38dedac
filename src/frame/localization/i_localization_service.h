/// Texts and languages, for the services and the language controls.
#pragma once

#include "engine/core/event.h"

namespace wenla {

/// A language is its name ("English"), and a code is its tag ("en").
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    virtual Event<>& OnLocalizationChanged() = 0;
    virtual std::vector<std::string> GetAllLanguages() const = 0;
    virtual std::string CurrentLangCode() const = 0;
    virtual std::string GetText(std::string_view key) const = 0;
    /// These two remember the choice.
    virtual void SetLanguageAndCode(std::string_view langId, std::string_view langCode) = 0;
    virtual void SetLanguageCode(std::string_view langCode) = 0;
    virtual std::string GetLanguageCode(std::string_view language) const = 0;
    virtual std::string GetDeviceLangCode() const = 0;
};

} // namespace wenla
