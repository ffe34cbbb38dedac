/// What a host supplies to the game. Game code reaches it through `Device`.
#pragma once

#include "engine/device/data_files.h"
#include "engine/device/device_facts.h"
#include "engine/device/device_requests.h"
#include "engine/device/http.h"
#include "engine/device/settings_store.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace wenla {

struct ArchiveEntry {
    std::string name;
    std::string bytes;
};

/// How much an archive may unpack to. One that says it holds more, or turns out to, is refused before
/// anything of it is kept.
struct ArchiveLimits {
    /// Far more files than any package of ours holds. Each file costs a phone some time to write.
    static constexpr std::uint64_t kMostEntries = 4096;

    std::uint64_t mostBytes = 0;
    std::uint64_t mostEntryBytes = 0;
    /// Files and folders.
    std::uint64_t mostEntries = kMostEntries;

    /// What an honest archive of that many bytes may hold, whose maker says that none of its files is
    /// larger than `largestEntry`. A small package is never held to that, so that nobody has to count.
    static ArchiveLimits Of(std::uint64_t archiveBytes, std::optional<std::uint64_t> largestEntry = {});
};

/// The places where a platform keeps things.
struct PlatformStorage {
    std::unique_ptr<SettingsBackend> settings;
    std::unique_ptr<DataFiles> files;
    /// The baked content that ships with the game.
    std::unique_ptr<DataFiles> builtIn;

    /// Empty, and gone with the platform.
    static PlatformStorage InMemory();
};

/// Every request has a default that answers "not available", so that a host overrides what it
/// can really do and never reports a success that did not happen.
class Platform {
public:
    explicit Platform(PlatformStorage storage);
    virtual ~Platform() = default;

    DeviceFacts facts;

    SettingsStore& Settings() { return settings_; }
    DataFiles& Files() { return *files_; }
    const DataFiles& BuiltInFiles() const { return *builtIn_; }
    virtual HttpClient& Http() = 0;

    /// The files of a ZIP archive. Throws when it cannot be read, or would unpack to more than `limits`.
    virtual std::vector<ArchiveEntry> ReadZip(std::string_view archive, const ArchiveLimits& limits);

    virtual bool HasPermission(std::string_view /*name*/) const { return true; }
    virtual void RequestPermission(std::string_view /*name*/) {}
    virtual bool ShowNotification(const Notification&) { return false; }

    virtual bool OpenLink(const std::string& /*url*/) { return false; }
    /// False where there is no screen of network settings to send the player to, as in a browser.
    virtual bool HasWifiSettings() const { return false; }
    virtual bool OpenLinkInTopPage(const std::string& url) { return OpenLink(url); }
    virtual bool OpenWifiSettings() { return false; }
    virtual bool CopyToClipboard(const std::string& /*text*/) { return false; }
    /// Where the picture went, or none when it could not be saved.
    virtual std::optional<std::string> SaveToGallery(const std::string& /*name*/,
                                                     std::string_view /*bytes*/) {
        return std::nullopt;
    }
    /// `answer` is called once, at any time.
    virtual void Share(const ShareRequest&, std::function<void(ShareResult)> answer) {
        answer(ShareResult::NotAvailable);
    }

    virtual void TurnScreen(Orientation) {}
    virtual void SetFrameRate(int /*framesPerSecond*/) {}
    virtual void KeepScreenAwake(bool) {}
    virtual void CallPage(const std::string& /*function*/) {}

private:
    SettingsStore settings_;
    std::unique_ptr<DataFiles> files_;
    std::unique_ptr<DataFiles> builtIn_;
};

} // namespace wenla
