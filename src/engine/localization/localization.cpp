/*
 * Looks up texts by term in a dictionary that merges all term tables, and keeps track of the
 * current language. The dictionary is built once per run on first use, and the language is chosen
 * when first asked for. SetLanguage changes and stores the choice, then raises the event that
 * tells others to read their texts again.
 */
#include "engine/localization/localization.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/device/device.h"
#include "engine/localization/term_table.h"
#include "engine/types/type_registry.h"

#include <map>

namespace wenla {
namespace {

constexpr std::string_view kDefaultCode = "en";
constexpr std::string_view kLanguageTerm = "LanguageName";

struct LocalizationState {
    // Empty until CurrentCode first works it out.
    std::string code;
    Event<> changed;
};

/// All tables as one.
struct Dictionary {
    /// Held, since a load that fails drops whatever it brought in, these included.
    std::vector<Hold<TermTable>> tables;
    // Keys and values point into the tables, so they are valid only while the holds above keep
    // those loaded.
    std::map<std::string_view, const Value*> terms;
    std::vector<Language> languages;

    Dictionary() {
        for (const Ref<TermTable>& table : Assets::LoadAll<TermTable>(TermTable::kFolder)) {
            tables.emplace_back(*table);
            for (const Value::Member& term : table->terms.Members()) {
                // An existing entry is not replaced, so of a term in two tables the one met first
                // counts.
                terms.emplace(term.key, &term.value);
            }
        }
        // Comes after the terms are filled, because the language's name is itself looked up there.
        // It also keeps the list from being empty when there are no tables.
        AddLanguage(kDefaultCode);
        // Every term has every language, so any one of them tells which there are.
        if (!terms.empty() && terms.begin()->second->IsMap()) {
            for (const Value::Member& text : terms.begin()->second->Members()) {
                if (text.key != kDefaultCode) {
                    AddLanguage(text.key);
                }
            }
        }
    }

    const Value* Find(std::string_view term) const {
        const auto found = terms.find(term);
        return found == terms.end() ? nullptr : found->second;
    }

    void AddLanguage(std::string_view code) {
        const Value* names = Find(kLanguageTerm);
        const Value* name = names ? names->Find(code) : nullptr;
        // Without a name in the terms, the code serves as the name.
        languages.push_back({std::string(code), name ? name->AsText() : std::string(code)});
    }
};

} // namespace

const Value* Localization::TextsOf(std::string_view term) {
    return PerRun<Dictionary>().Find(term);
}

std::vector<std::string> Localization::AllTerms() {
    std::vector<std::string> names;
    for (const auto& [name, texts] : PerRun<Dictionary>().terms) {
        names.emplace_back(name);
    }
    return names;
}

const std::vector<Language>& Localization::Languages() {
    return PerRun<Dictionary>().languages;
}

std::string Localization::Translate(std::string_view term) {
    if (std::optional<std::string> text = Find(term)) {
        return std::move(*text);
    }
    // An empty term gives an empty text without a warning.
    if (!term.empty()) {
        Log::Warning("There is no term '{}'", term);
    }
    return std::string(term);
}

std::optional<std::string> Localization::Find(std::string_view term, std::string_view code) {
    const Value* texts = TextsOf(term);
    if (!texts) {
        return std::nullopt;
    }
    const Value* text = texts->Find(code);
    // Used when the code is empty or has no text here. If the current language has none either,
    // the result is empty.
    text = text ? text : texts->Find(CurrentCode());
    return text ? std::optional(text->AsText()) : std::nullopt;
}

const Language* Localization::FindLanguage(std::string_view codeOrName) {
    for (const Language& language : Languages()) {
        if (language.code == codeOrName || language.name == codeOrName) {
            return &language;
        }
    }
    return nullptr;
}

const std::string& Localization::CurrentCode() {
    std::string& code = PerRun<LocalizationState>().code;
    if (code.empty()) {
        // A stored language that the game does not have is passed over, and the device's language
        // is tried next. The outcome is kept for the run but not written to the settings.
        const Language* language = FindLanguage(Device::Settings().GetText(kSettingKey));
        language = language ? language : FindLanguage(Device::Facts().language);
        code = language ? language->code : std::string(kDefaultCode);
    }
    return code;
}

bool Localization::SetLanguage(std::string_view codeOrName) {
    const Language* language = FindLanguage(codeOrName);
    if (!language) {
        return false;
    }
    // Has to be read before the code is overwritten.
    const bool changes = CurrentCode() != language->code;
    PerRun<LocalizationState>().code = language->code;
    // Stored even without a change, so that a language that came from the device becomes a
    // remembered choice.
    Device::Settings().SetText(kSettingKey, language->code);
    if (changes) {
        // Raised last, so that listeners already see the new language.
        Changed().Raise();
    }
    return true;
}

Event<>& Localization::Changed() {
    return PerRun<LocalizationState>().changed;
}

void RegisterLocalizationTypes(TypeRegistry& types) {
    types.Add<TermTable>();
}

} // namespace wenla
