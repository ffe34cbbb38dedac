/// The texts of promotions go by the device's language, not the game's.
#pragma once

#include "engine/core/lists.h"
#include "engine/scene/component.h"

#include <optional>

namespace wenla {

class UiText;

/// Each that needs one makes its own.
class CrossPromoLocalizator {
public:
    using LanguageMap = OrderedMap<std::string, std::string>;

    static constexpr const char* DEFAULT_LANG_CODE = "en";

    /// Codes that name one language, old and new.
    const std::vector<std::vector<std::string>> alternativeCodes{{"nb", "no"}, {"he", "iw"}, {"id", "in"}};

    /// Such as "pt-BR"; read anew each time.
    std::string CurrentLangCode() const;
    /// The text for the closest code, else for English. Of two maps that have a code, the first wins.
    std::optional<std::string> Localize(const std::vector<LanguageMap>& maps) const;

private:
    std::optional<std::string> SimilarCode(std::string code, bool withAlternatives,
                                           const std::vector<std::string>& allCodes) const;
};

/// Writes the word for "Install" into a label whenever it is enabled.
class IndependentTranslationForInstall final : public Component {
public:
    Ref<UiText> text;

    IndependentTranslationForInstall();

    void Translate() const;

    static void Describe(TypeTable<IndependentTranslationForInstall>& type);

private:
    void OnEnabled() override { Translate(); }

    CrossPromoLocalizator localizator_;
    /// One map: the word in each language.
    std::vector<CrossPromoLocalizator::LanguageMap> dicts_;
};

} // namespace wenla
