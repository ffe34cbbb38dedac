/// Texts by term, in the player's language.
#pragma once

#include "engine/core/event.h"
#include "engine/types/describe.h"

#include <optional>

namespace wenla {

class Value;

struct Language {
    /// "en".
    std::string code;
    /// In the language itself, from the term "LanguageName": "English".
    std::string name;
};

class Localization {
public:
    /// The stored setting that remembers the player's choice.
    static constexpr std::string_view kSettingKey = "Language";

    /// A term that does not exist is given back as it is, with a warning in the log.
    static std::string Translate(std::string_view term);
    /// None when there is no such term. An empty or unknown code means the current language.
    static std::optional<std::string> Find(std::string_view term, std::string_view code = {});
    static bool Has(std::string_view term) { return TextsOf(term) != nullptr; }

    /// Never empty. The default, English, is the first.
    static const std::vector<Language>& Languages();
    /// By its code or its name, exactly; null when the game does not have it.
    static const Language* FindLanguage(std::string_view codeOrName);
    /// The remembered choice, else the device's language, else the default.
    static const std::string& CurrentCode();
    /// Switches to it and remembers it. False, and nothing changes, when the game does not have it.
    static bool SetLanguage(std::string_view codeOrName);
    static Event<>& Changed();

    // For the baker's checks.
    /// A map from language code to text, or null.
    static const Value* TextsOf(std::string_view term);
    static std::vector<std::string> AllTerms();
};

void RegisterLocalizationTypes(TypeRegistry& types);

} // namespace wenla
