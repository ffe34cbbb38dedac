/*
 * Keeps all settings as one JSON text in the page's storage, with a second item as the spare copy.
 * Loading a sound text renews the copy; loading a damaged one falls back to the copy and leaves a
 * mark. The next store sees that mark and saves the damaged text under another name before writing
 * over it. `Load` therefore has to come before `Store`, as nothing else notices damage.
 */
#include "hosts/web/browser_settings.h"

#include "engine/core/log.h"
#include "engine/core/value.h"
#include "hosts/web/page.h"

#include <cstdlib>

namespace wenla {
namespace {

constexpr const char* kItem = "wenla.settings";
constexpr const char* kGoodCopyItem = "wenla.settings.good";

std::optional<std::string> ReadItem(const std::string& name) {
    const JsValue text = Page().call<JsValue>("readItem", name);
    return text.isNull() ? std::nullopt : std::optional(text.as<std::string>());
}

bool WriteItem(const std::string& name, const std::string& text) {
    return Page().call<bool>("writeItem", name, text);
}

// A float is a text in a list, ["0.5"]: JSON tells no 1.0 from 1, and has no infinity.
std::string Encode(const SettingValues& values) {
    Value map = Value::Map();
    for (const auto& [key, value] : values) {
        // Null for an integer or a text, which are written as plain JSON values.
        const float* real = std::get_if<float>(&value);
        map.Members().push_back({key, real
                                          ? Value::List({Format("{}", *real)})
                                          : std::visit([](const auto& held) { return Value(held); }, value)});
    }
    return map.ToJson();
}

SettingValue DecodeValue(const Value& value) {
    // Being in a list is what marks a float, so a float 1 does not come back as an integer.
    // `strtof` also reads infinity.
    if (value.IsList()) {
        return std::strtof(value.Items().at(0).AsText().c_str(), nullptr);
    }
    return value.IsText() ? SettingValue(value.AsText()) : SettingValue(value.AsInt());
}

/// None when it is damaged.
std::optional<SettingValues> Decode(const std::string& text) {
    // An exception while parsing or converting discards everything read so far, so the caller gets
    // all the settings or none.
    try {
        const Value map = Value::ParseJson(text).value();
        SettingValues values;
        for (const auto& [key, value] : map.Members()) {
            values.emplace(key, DecodeValue(value));
        }
        return values;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

SettingValues BrowserSettings::Load() {
    const std::optional<std::string> text = ReadItem(kItem);
    if (!text) {
        return {};
    }
    if (std::optional<SettingValues> values = Decode(*text)) {
        // The text is copied as it was read. The result is ignored, since a copy that cannot be
        // written is no reason to fail a good load.
        WriteItem(kGoodCopyItem, *text);
        return *values;
    }
    Log::Warning("The settings are damaged; going on from the last good launch");
    mustSetAside_ = true;
    // When the copy does not decode either, the game starts with no settings. The damaged item
    // stays where it is until the next `Store`.
    return Decode(ReadItem(kGoodCopyItem).value_or("")).value_or(SettingValues{});
}

void BrowserSettings::SetDamagedItemAside() {
    std::string aside;
    // Looks for the first free name: with `damaged-1` and `damaged-2` taken, it stops at
    // `damaged-3`.
    for (int number = 1; aside.empty() || ReadItem(aside); ++number) {
        aside = Format("{}.damaged-{}", kItem, number);
    }
    if (!WriteItem(aside, ReadItem(kItem).value_or(""))) {
        throw std::runtime_error("the browser has no room to set the damaged settings aside");
    }
    // Cleared only after the write succeeded. After a failure `Store` throws before touching the
    // damaged item, and the next one tries again.
    mustSetAside_ = false;
}

void BrowserSettings::Store(const SettingValues& all, const SettingKeys&) {
    if (mustSetAside_) {
        SetDamagedItemAside();
    }
    if (!WriteItem(kItem, Encode(all))) {
        throw std::runtime_error("the browser's storage is full or switched off");
    }
}

} // namespace wenla
