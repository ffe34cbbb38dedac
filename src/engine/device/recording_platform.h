/// A pretend phone that notes what the game asks of it, for unit tests and the drive host.
#pragma once

#include "engine/device/platform.h"
#include "engine/device/simulated_network.h"

namespace wenla {

class RecordingPlatform : public Platform {
public:
    /// All that was asked, oldest first.
    struct Record {
        std::vector<std::string> links;
        /// Those opened in place of the hosting page.
        std::vector<std::string> topPageLinks;
        std::vector<ShareRequest> shares;
        /// The pictures themselves are in the data folder, under "gallery".
        std::vector<std::string> gallery;
        std::vector<std::string> permissionRequests;
        /// What was copied last.
        std::string clipboard;
        std::vector<Notification> notificationsShown;
        std::vector<std::string> pageCalls;
        int wifiSettingsOpened = 0;
        int frameRate = 0;
        bool screenKeptAwake = false;
    };

    explicit RecordingPlatform(PlatformStorage storage = PlatformStorage::InMemory());

    /// The platform of this run: `RecordingPlatform::Current().record.links`. Throws under a real host.
    static RecordingPlatform& Current();

    Record record;
    SimulatedNetwork network{facts.online};
    /// Like a new phone, it starts with none. The last word of a name is enough: "POST_NOTIFICATIONS";
    /// "all" stands for every one.
    std::vector<std::string> grantedPermissions;
    /// How the player answers when asked for a permission.
    bool grantsWhenAsked = true;
    bool galleryWorks = true;

    /// Takes every `--device KEY=VALUE`. Throws on a malformed value.
    void Configure(std::string_view key, std::string_view value);

    HttpClient& Http() override { return network; }
    bool HasPermission(std::string_view name) const override;
    void RequestPermission(std::string_view name) override;
    bool ShowNotification(const Notification& notification) override;
    bool OpenLink(const std::string& url) override;
    bool HasWifiSettings() const override { return true; }
    bool OpenLinkInTopPage(const std::string& url) override;
    bool CopyToClipboard(const std::string& text) override;
    bool OpenWifiSettings() override;
    std::optional<std::string> SaveToGallery(const std::string& name, std::string_view bytes) override;
    void Share(const ShareRequest& request, std::function<void(ShareResult)> answer) override;
    void TurnScreen(Orientation orientation) override;
    void SetFrameRate(int framesPerSecond) override { record.frameRate = framesPerSecond; }
    void KeepScreenAwake(bool awake) override { record.screenKeptAwake = awake; }
    void CallPage(const std::string& function) override { record.pageCalls.push_back(function); }
};

} // namespace wenla
