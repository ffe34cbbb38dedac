/// Does for each request of the game the nearest thing that a browser has.
#pragma once

#include "engine/core/callback.h"
#include "engine/device/platform.h"
#include "hosts/web/fetch_client.h"

#include <map>

namespace wenla {

class WebPlatform final : public Platform {
public:
    /// Where `FirstLoad` puts the content that the game takes for built in.
    static constexpr const char* kContentFolder = "/content";

    WebPlatform();

    Callback<Orientation> onTurn;
    int FrameRate() const { return frameRate_; }
    /// Looks again at what may change while the game runs; once a frame.
    void Refresh();

    HttpClient& Http() override { return http_; }
    /// The browser asks its own question for reminders; it grants every other right.
    bool HasPermission(std::string_view name) const override;
    void RequestPermission(std::string_view name) override;
    bool ShowNotification(const Notification& notification) override;
    bool OpenLink(const std::string& url) override;
    bool OpenLinkInTopPage(const std::string& url) override;
    bool CopyToClipboard(const std::string& text) override;
    std::optional<std::string> SaveToGallery(const std::string& name, std::string_view bytes) override;
    void Share(const ShareRequest& request, std::function<void(ShareResult)> answer) override;
    void TurnScreen(Orientation orientation) override { onTurn(orientation); }
    void SetFrameRate(int framesPerSecond) override;
    void KeepScreenAwake(bool awake) override;
    void CallPage(const std::string& function) override;

private:
    struct OpenShare {
        /// The page sets its `result` when the sheet closes.
        JsValue state;
        std::function<void(ShareResult)> answer;
    };

    static constexpr int kDefaultFrameRate = 60;

    /// The PNG bytes of each picture that a notification has named, made once.
    const std::string& IconPng(const std::string& name);

    FetchClient http_;
    std::map<std::string, std::string, std::less<>> iconPngs_;
    int frameRate_ = kDefaultFrameRate;
    std::vector<OpenShare> shares_;
};

} // namespace wenla
