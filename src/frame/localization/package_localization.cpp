/*
 * Keeps the engine's language in step with what the page or a caller asks for, and hands out texts
 * and language names. Initialize subscribes to the page's commands and then asks for its language;
 * the answer reaches ExternalCmdRecievedHandler, which strips the code, maps it to a nearer one
 * where needed and switches. The two setters skip that mapping and look up exactly what they are
 * given. The current language is kept by Localization and not here. Construct must run before
 * Initialize, which uses both services.
 */
#include "frame/localization/package_localization.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/device/device_facts.h"
#include "engine/localization/localization.h"
#include "engine/types/type_table.h"
#include "frame/root/global_coroutine_player.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr const char* kFallbackCode = "en";

/// The nearest language, for one that the game does not have.
constexpr std::pair<std::string_view, std::string_view> kLangCodeAliases[] = {
    {"zh", "zh-CN"},  {"fr-CA", "fr"}, {"zh-HK", "zh-TW"}, {"pt-BR", "pt"}, {"es-MX", "es"},
    {"es-419", "es"}, {"be", "ru"},    {"kk", "ru"},       {"uk", "ru"},
};

// The comparison is exact, so "EN" does not find "en". Null means that the game lacks the
// language, and SwitchTo accepts that.
const Language* WithCode(std::string_view code) {
    for (const Language& language : Localization::Languages()) {
        if (language.code == code) {
            return &language;
        }
    }
    return nullptr;
}

const Language* WithName(std::string_view name) {
    for (const Language& language : Localization::Languages()) {
        if (language.name == name) {
            return &language;
        }
    }
    return nullptr;
}

// An alias counts only while the game lacks the code itself: "fr-CA" stays if there is such a
// language and otherwise becomes "fr". The result may still be a code that the game lacks, and
// then the caller's lookup gives null.
std::string_view CodeToUse(std::string_view code) {
    for (const auto& [alias, nearest] : kLangCodeAliases) {
        if (code == alias && !WithCode(alias)) {
            code = nearest;
        }
    }
    // Checked after the aliases, so an entry for "ru" would also catch a "uk" that was mapped to
    // it. With the list empty, the code passes unchanged.
    const auto& ignored = LocalizationIgnore::List;
    return std::find(ignored.begin(), ignored.end(), code) == ignored.end() ? code : kFallbackCode;
}

/// Nothing changes for a language that the game does not have.
void SwitchTo(const Language* language) {
    if (language) {
        Localization::SetLanguage(language->code);
    }
}

} // namespace

void PackageLocalization::Describe(TypeTable<PackageLocalization>& type) {
    type.Inject(&PackageLocalization::Construct);
}

void PackageLocalization::Construct(GlobalCoroutinePlayer& globalCoroutinePlayer,
                                    IExternalCmdsService& externalCmdsService) {
    globalCoroutinePlayer_ = globalCoroutinePlayer;
    externalCmdsService_ = externalCmdsService;
}

void PackageLocalization::Initialize() {
    Log::Info(GetDeviceLangCode());
    externalCmdsService_->OnExternalCmdRecieved().Add(*this,
                                                      &PackageLocalization::ExternalCmdRecievedHandler);
    // Started after the subscription, so that the handler is in place when the answer comes.
    globalCoroutinePlayer_->StartRoutine(AskPageForLanguage());
}

void PackageLocalization::Dispose() {
    externalCmdsService_->OnExternalCmdRecieved().Remove(*this);
}

std::vector<std::string> PackageLocalization::GetAllLanguages() const {
    std::vector<std::string> names;
    for (const Language& language : Localization::Languages()) {
        names.push_back(language.name);
    }
    // Callers get at least one entry, though this one is a code and not a name.
    if (names.empty()) {
        names.emplace_back(kFallbackCode);
    }
    return names;
}

std::string PackageLocalization::CurrentLangCode() const {
    const std::string& code = Localization::CurrentCode();
    return code.empty() ? kFallbackCode : code;
}

std::string PackageLocalization::GetText(std::string_view key) const {
    return Localization::Translate(key);
}

void PackageLocalization::SetLanguageAndCode(std::string_view langId, std::string_view langCode) {
    const Language* byCode = WithCode(langCode);
    // The code wins; the name counts only when no language has that code.
    SwitchTo(byCode ? byCode : WithName(langId));
    onLocalizationChanged_.Raise();
}

void PackageLocalization::SetLanguageCode(std::string_view langCode) {
    SwitchTo(WithCode(langCode));
    onLocalizationChanged_.Raise();
}

std::string PackageLocalization::GetLanguageCode(std::string_view language) const {
    const Language* found = WithName(language);
    return found ? found->code : std::string();
}

std::string PackageLocalization::GetDeviceLangCode() const {
    return Device::Facts().language;
}

Routine PackageLocalization::AskPageForLanguage() {
    co_await NextFrame();
    externalCmdsService_->Send(ExternalSendingCmdId::GetCurrentLanguage);
}

void PackageLocalization::ExternalCmdRecievedHandler(ExternalRecieveCmdId cmdId, const std::string& data) {
    if (cmdId != ExternalRecieveCmdId::SetCurrentLanguage) {
        return;
    }
    const std::string_view code = CodeToUse(Trim(WithoutQuotes(data)));
    SwitchTo(WithCode(code));
    Log::Info("---------- PackageLocalization ----------");
    Log::Info("tempCode = {}", code);
    onLocalizationChanged_.Raise();
}

} // namespace wenla
