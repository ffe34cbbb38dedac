/// The texts of promotions go by the device's language, not the game's.
#pragma once

#include "engine/core/lists.h"
#include "engine/scene/component.h"

#include <optional>

namespace wenla {

class UiText;

class CrossPromoLocalizator {
public:
    using LanguageMap = OrderedMap<std::string, std::string>;

    static constexpr const char* DEFAULT_LANG_CODE = "en";

    /// Such as "pt-BR".
    static std::string CurrentLangCode();
    /// The text for the closest code, else for English. Of two maps that have a code, the first wins.
    static std::optional<std::string> Localize(const std::vector<LanguageMap>& maps);
};

/// Writes the word for "Install" into a label whenever it is enabled.
class IndependentTranslationForInstall final : public Component {
public:
    Ref<UiText> text;

    void Translate() const;

    static void Describe(TypeTable<IndependentTranslationForInstall>& type);

private:
    void OnEnabled() override { Translate(); }
};

} // namespace wenla
