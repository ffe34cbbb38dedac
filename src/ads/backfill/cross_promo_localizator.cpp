/*
 * Picks the text that best fits the device's locale from maps of language code to text, and writes
 * the word on install labels with it. `Localize` goes from exact to loose: the full code, its
 * shorter forms, a similar code, and then English in the same manner. `SimilarCode` does the loose
 * step over the codes of all the maps together, and `Find` turns the chosen code into its text.
 */
#include "ads/backfill/cross_promo_localizator.h"

#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

#include <set>

namespace wenla {

namespace {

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

/// The text of the first map that holds exactly that code.
std::optional<std::string> Find(const std::vector<CrossPromoLocalizator::LanguageMap>& maps,
                                const std::string& code) {
    for (const CrossPromoLocalizator::LanguageMap& map : maps) {
        if (const std::string* text = map.Find(code)) {
            return *text;
        }
    }
    return std::nullopt;
}

} // namespace

std::string CrossPromoLocalizator::CurrentLangCode() const {
    return ReplaceAll(Device::Facts().locale, "_", "-");
}

std::optional<std::string>
CrossPromoLocalizator::SimilarCode(std::string code, bool withAlternatives,
                                   const std::vector<std::string>& allCodes) const {
    // Only the part before the first dash counts; a code without one is kept whole. The caller
    // passes sorted codes, so a plain code comes before its variants: "zh" is found before
    // "zh-CN".
    code = code.substr(0, code.find('-'));
    for (const std::string& each : allCodes) {
        if (each.starts_with(code)) {
            return each;
        }
    }
    if (!withAlternatives) {
        return std::nullopt;
    }
    for (const std::vector<std::string>& group : alternativeCodes) {
        if (!Contains(group, code)) {
            continue;
        }
        for (const std::string& other : group) {
            if (other == code) {
                continue;
            }
            // The false keeps the search from going back and forth between two names of one
            // language. With the device on "no-NO" and a map that holds "nb" but no "no", the
            // group leads from "no" to "nb".
            if (std::optional<std::string> similar = SimilarCode(other, false, allCodes)) {
                return similar;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> CrossPromoLocalizator::Localize(const std::vector<LanguageMap>& maps) const {
    std::set<std::string> sorted;
    for (const LanguageMap& map : maps) {
        for (const auto& [code, text] : map) {
            sorted.insert(code);
        }
    }
    const std::vector<std::string> allCodes(sorted.begin(), sorted.end());
    const std::string code = CurrentLangCode();
    // "zh-Hant-TW" is tried as it stands, then as "zh-Hant", then as "zh"; "pt-BR" as itself, then
    // as "pt".
    const std::vector<std::string> parts = Split(code, '-');
    std::vector<std::string> tries{code};
    if (parts.size() > 2) {
        tries.push_back(parts[0] + '-' + parts[1]);
    }
    if (parts.size() >= 2) {
        tries.push_back(parts[0]);
    }
    // Each code goes through all maps before a shorter one is tried, so on "pt-BR" a "pt-BR" in
    // the second map beats a "pt" in the first.
    for (const std::string& exact : tries) {
        if (std::optional<std::string> text = Find(maps, exact)) {
            return text;
        }
    }
    // A variant of the device's language comes before English: on "pt-PT", a map with "en" and
    // "pt-BR" gives the "pt-BR" text.
    if (const std::optional<std::string> similar = SimilarCode(code, true, allCodes)) {
        return Find(maps, *similar);
    }
    if (std::optional<std::string> text = Find(maps, DEFAULT_LANG_CODE)) {
        return text;
    }
    if (const std::optional<std::string> similar = SimilarCode(DEFAULT_LANG_CODE, true, allCodes)) {
        return Find(maps, *similar);
    }
    return std::nullopt;
}

IndependentTranslationForInstall::IndependentTranslationForInstall() : dicts_(1) {
    for (const auto& [code, word] : kInstall) {
        dicts_.front()[code] = word;
    }
}

void IndependentTranslationForInstall::Describe(TypeTable<IndependentTranslationForInstall>& type) {
    type.Required("text", &IndependentTranslationForInstall::text)
        .Operation("OnLocalizedCallback", &IndependentTranslationForInstall::Translate);
}

void IndependentTranslationForInstall::Translate() const {
    // The table holds "en", so `Localize` finds a word whatever the locale, and the fallback text
    // stays unused.
    text->SetText(localizator_.Localize(dicts_).value_or("not translated"));
}

} // namespace wenla
