/// What the platform reports about itself. The safe area is `Screen`'s.
#pragma once

#include "engine/core/enums.h"

#include <map>
#include <string>
#include <string_view>

namespace wenla {

WENLA_ENUM(PlatformId, Desktop, Web, Android, IPhone)

struct DeviceFacts {
    PlatformId platform = PlatformId::Desktop;
    /// A two-letter code in lower case.
    std::string language = "en";
    /// The locale as the system names it, region and script included ("pt_BR", "zh-TW", "zh_CN_#Hans"),
    /// less the encoding and modifier of a POSIX name. Readers that want less take less.
    std::string locale = "en";
    int memoryMiB = 4096;
    /// The Android API level; 0 on anything else.
    int apiLevel = 0;
    /// 32 hexadecimal digits, the same at every launch; empty when it cannot be had.
    std::string id;
    bool development = false;
    bool online = true;
    /// Where remote packs are fetched from; empty when everything is built in.
    std::string contentUrl;
    /// Facts that mean nothing to the engine: "store", "consent", "model", "os", "graphics", "processors",
    /// and "notification-data", the `data` of the notification that opened the game.
    std::map<std::string, std::string, std::less<>> others;

    /// One of `others`: `Device::Facts().Other("consent") == "required"`.
    std::string Other(std::string_view key, std::string_view fallback = {}) const;

    /// Sets a fact from the text form that `--device KEY=VALUE` takes. Throws on a malformed value.
    void Set(std::string_view key, std::string_view value);
};

} // namespace wenla
