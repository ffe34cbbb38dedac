#include "ads/backfill/cross_promo_localizator.h"

#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

#include <map>

namespace wenla {

namespace {

/// Sorted by code.
using Texts = std::map<std::string, std::string>;

/// Old and new codes of one language.
constexpr std::pair<const char*, const char*> kAlternativeCodes[] = {
    {"nb", "no"}, {"he", "iw"}, {"id", "in"}};

// clang-format off
constexpr std::pair<const char*, const char*> kInstall[] = {
    {"en", "Install"},
    {"ar", "ثَبَّتَ"},
    {"hu", "Telepítés"},
    {"vi", "Cài đặt"},
    {"el", "Εγκατάσταση"},
    {"da", "Installer"},
    {"he", "להתקין"},
    {"id", "Install"},
    {"es", "Instalar"},
    {"it", "Installare"},
    {"ca", "Install"},
    {"zh", "安装"},
    {"zh-CN", "安裝"},
    {"zh-Hans", "安装"},
    {"zh-HK", "安裝"},
    {"zh-TW", "安裝"},
    {"zh-Hant", "安裝"},
    {"ko", "설치하다"},
    {"ms", "Pasang"},
    {"de", "Installieren"},
    {"nl", "Installeren"},
    {"nb", "Installer"},
    {"pl", "Zainstaluj"},
    {"pt", "Instalar"},
    {"ro", "Instalează"},
    {"ru", "Установить"},
    {"sk", "Inštalovať"},
    {"th", "ติดตั้ง"},
    {"tr", "Düzenlemek"},
    {"uk", "Установити"},
    {"fi", "Asenna"},
    {"fr", "Installer"},
    {"hi", "स्थापित करना"},
    {"hr", "Instaliraj"},
    {"cs", "Nainstalovat"},
    {"sv", "Installera"},
    {"ja", "インストール"},
};
// clang-format on

std::optional<std::string> BeginningWith(const Texts& texts, const std::string& language) {
    const auto first = texts.lower_bound(language);
    return first != texts.end() && first->first.starts_with(language) ? std::optional(first->second)
                                                                      : std::nullopt;
}

std::optional<std::string> Closest(const Texts& texts, const std::string& code) {
    const std::vector<std::string> parts = Split(code, '-');
    for (const std::string& exact : {code, parts.size() > 2 ? parts[0] + '-' + parts[1] : code, parts[0]}) {
        if (texts.contains(exact)) {
            return texts.at(exact);
        }
    }
    std::optional<std::string> similar = BeginningWith(texts, parts[0]);
    for (const auto& [one, other] : kAlternativeCodes) {
        if (!similar && (parts[0] == one || parts[0] == other)) {
            similar = BeginningWith(texts, parts[0] == one ? other : one);
        }
    }
    return similar;
}

} // namespace

std::string CrossPromoLocalizator::CurrentLangCode() {
    return ReplaceAll(Device::Facts().language, "_", "-");
}

std::optional<std::string> CrossPromoLocalizator::Localize(const std::vector<LanguageMap>& maps) {
    Texts texts;
    for (const LanguageMap& map : maps) {
        texts.insert(map.begin(), map.end());
    }
    const std::optional<std::string> own = Closest(texts, CurrentLangCode());
    return own ? own : Closest(texts, DEFAULT_LANG_CODE);
}

void IndependentTranslationForInstall::Describe(TypeTable<IndependentTranslationForInstall>& type) {
    type.Required("text", &IndependentTranslationForInstall::text)
        .Operation("OnLocalizedCallback", &IndependentTranslationForInstall::Translate);
}

void IndependentTranslationForInstall::Translate() const {
    CrossPromoLocalizator::LanguageMap words;
    for (const auto& [code, word] : kInstall) {
        words[code] = word;
    }
    text->SetText(CrossPromoLocalizator::Localize({words}).value_or("not translated"));
}

} // namespace wenla
