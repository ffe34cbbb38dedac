/// Does for each request of the game the nearest thing that a Linux desktop has.
#pragma once

#include "engine/core/event.h"
#include "engine/device/platform.h"
#include "hosts/common/arguments.h"
#include "hosts/native/curl_client.h"

#include <sys/types.h>

namespace wenla {

class DesktopPlatform final : public Platform {
public:
    /// `overrides` replace what the computer would report.
    DesktopPlatform(PlatformStorage storage, const std::vector<KeyValue>& overrides);

    Callback<Orientation> onTurn;
    int FrameRate() const { return frameRate_; }
    /// Looks again at what may change while the game runs. Once a second is enough.
    void Refresh();

    HttpClient& Http() override { return http_; }
    std::vector<ArchiveEntry> ReadZip(std::string_view archive, const ArchiveLimits& limits) override;
    bool ShowNotification(const Notification& notification) override;
    bool OpenLink(const std::string& url) override;
    bool HasWifiSettings() const override { return true; }
    bool OpenWifiSettings() override;
    bool CopyToClipboard(const std::string& text) override;
    std::optional<std::string> SaveToGallery(const std::string& name, std::string_view bytes) override;
    void TurnScreen(Orientation orientation) override { onTurn(orientation); }
    void SetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake(bool awake) override;

private:
    static constexpr int kDefaultFrameRate = 60;

    /// Starts a program with no shell between, and does not wait for it. False when it is not installed.
    bool StartProgram(std::vector<std::string> words);
    /// Where the picture that a notification names lies, or none for no picture.
    std::optional<std::string> IconFile(const std::string& name);

    CurlClient http_;
    std::vector<pid_t> children_;
    /// The pictures already written this run.
    std::vector<std::string> iconFiles_;
    int frameRate_ = kDefaultFrameRate;
    bool watchesNetwork_ = true;
};

} // namespace wenla
