/*
 * Reads facts about the device from pairs of text, and looks up those the engine has no field for.
 * `Set` picks the field by key and has a small reader turn the value into that field's type. A
 * value that does not fit throws before the field is assigned, so the old fact stays.
 */
#include "engine/device/device_facts.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <stdexcept>

namespace wenla {
namespace {

/// A fact's text, read as whichever type the fact has.
struct FactText {
    std::string_view key;
    std::string_view value;

    [[noreturn]] void Refuse(std::string_view wanted) const {
        // Throwing here is what lets the readers below end without a return.
        throw std::invalid_argument(Format("the device's '{}' must be {}, not '{}'", key, wanted, value));
    }

    int Count() const {
        const std::optional<int> count = ParseInt(value);
        // Zero passes; "-1" and text that is no number are refused.
        if (!count || *count < 0) {
            Refuse("a whole number");
        }
        return *count;
    }

    bool Flag() const {
        const std::string word = ToLower(value);
        if (word == "true" || word == "1" || word == "yes" || word == "on") {
            return true;
        }
        if (word == "false" || word == "0" || word == "no" || word == "off") {
            return false;
        }
        Refuse("true or false");
    }

    PlatformId Platform() const {
        for (const PlatformId platform : EnumValues<PlatformId>()) {
            // Both sides are lowered, so "iphone" and "iPhone" both match IPhone.
            if (ToLower(EnumName(platform)) == ToLower(value)) {
                return platform;
            }
        }
        Refuse("desktop, web, android or iphone");
    }
};

} // namespace

std::string DeviceFacts::Other(std::string_view key, std::string_view fallback) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = others.find(key);
    return found == others.end() ? std::string(fallback) : found->second;
}

void DeviceFacts::Set(std::string_view key, std::string_view value) {
    const FactText text{key, value};
    if (key == "platform") {
        platform = text.Platform();
    } else if (key == "language") {
        // A locale such as "es_ES.UTF-8" or "es-MX" begins with its language.
        language = ToLower(value.substr(0, value.find_first_of("_-.@")));
        // "es_ES.UTF-8" gives the language "es" and the locale "es_ES". Without a separator the
        // search returns npos, and the whole text is taken.
        locale = value.substr(0, value.find_first_of(".@"));
    } else if (key == "memory") {
        memoryMiB = text.Count();
    } else if (key == "api") {
        apiLevel = text.Count();
    } else if (key == "id") {
        id = value;
    } else if (key == "development") {
        development = text.Flag();
    } else if (key == "online") {
        online = text.Flag();
    } else if (key == "content-url") {
        contentUrl = value;
    } else {
        // An unknown key is kept and not refused, so a misspelt one ends up here without an error.
        // Setting a key again replaces its value.
        others[std::string(key)] = value;
    }
}

} // namespace wenla
