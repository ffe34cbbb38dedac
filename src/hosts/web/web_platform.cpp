/*
 * Passes the game's requests on to functions of the page's script and hands their answers back.
 * The storage is opened first, for the base class; then the constructor fills in the facts. A
 * share is the one request answered later: it waits in a list that `Refresh` goes through once a
 * frame.
 */
#include "hosts/web/web_platform.h"

#include "hosts/common/device_id.h"
#include "hosts/common/folder_files.h"
#include "hosts/common/notification_icons.h"
#include "hosts/web/browser_settings.h"

namespace wenla {
namespace {

PlatformStorage OpenBrowserStorage() {
    // Settings, the player's own files and the built-in content, in that order. Only the player's
    // files come with a call that asks the page to keep them.
    return {std::make_unique<BrowserSettings>(),
            std::make_unique<FolderFiles>(Page()["dataFolder"].as<std::string>(),
                                          [] { Page().call<void>("keepFiles"); }),
            std::make_unique<FolderFiles>(WebPlatform::kContentFolder)};
}

bool IsNotificationRight(std::string_view name) {
    // Only the ending counts, so the name matches with or without a prefix such as
    // "android.permission.".
    return name.ends_with("POST_NOTIFICATIONS");
}

} // namespace

WebPlatform::WebPlatform() : Platform(OpenBrowserStorage()) {
    facts.platform = PlatformId::Web;
    // Needs the storage that the base class has just been given.
    facts.id = KeptDeviceId(Files());
    for (const JsValue& fact : emscripten::vecFromJSArray<JsValue>(Page().call<JsValue>("facts"))) {
        facts.Set(fact[0].as<std::string>(), fact[1].as<std::string>());
    }
    Refresh();
}

void WebPlatform::Refresh() {
    facts.online = Page().call<bool>("isOnline");
    // A share stays in the list until its `result` reads as a ShareResult; then it is answered
    // once and dropped.
    std::erase_if(shares_, [](const OpenShare& share) {
        const std::optional<ShareResult> result =
            ParseEnum<ShareResult>(share.state["result"].as<std::string>());
        if (result) {
            share.answer(*result);
        }
        return result.has_value();
    });
}

bool WebPlatform::HasPermission(std::string_view name) const {
    return !IsNotificationRight(name) || Page().call<bool>("notificationsAllowed");
}

// Does not wait for the player: the answer shows in a later `HasPermission`, which asks the page
// each time.
void WebPlatform::RequestPermission(std::string_view name) {
    if (IsNotificationRight(name)) {
        Page().call<void>("askForNotifications");
    }
}

bool WebPlatform::ShowNotification(const Notification& notification) {
    // Both references point into a map, whose entries stay in place, so looking up the badge
    // cannot spoil the icon.
    const std::string& icon = IconPng(notification.largeIcon);
    const std::string& badge = IconPng(notification.smallIcon);
    return Page().call<bool>("notify", notification.title, notification.text, notification.largeIcon,
                             ViewOf(icon), notification.smallIcon, ViewOf(badge));
}

const std::string& WebPlatform::IconPng(const std::string& name) {
    if (const auto known = iconPngs_.find(name); known != iconPngs_.end()) {
        return known->second;
    }
    // A picture with no PNG is remembered as an empty string, so it is not looked for again.
    return iconPngs_[name] = NotificationIconPng(name).value_or(std::string());
}

bool WebPlatform::OpenLink(const std::string& url) {
    return Page().call<bool>("openLink", url);
}

bool WebPlatform::OpenLinkInTopPage(const std::string& url) {
    return Page().call<bool>("openLinkInTopPage", url);
}

bool WebPlatform::CopyToClipboard(const std::string& text) {
    return Page().call<bool>("copyToClipboard", text);
}

std::optional<std::string> WebPlatform::SaveToGallery(const std::string& name, std::string_view bytes) {
    Page().call<void>("download", name, ViewOf(bytes));
    return name;
}

void WebPlatform::Share(const ShareRequest& request, std::function<void(ShareResult)> answer) {
    shares_.push_back(
        {Page().call<JsValue>("share", request.subject, request.text, request.file), std::move(answer)});
}

void WebPlatform::SetFrameRate(int framesPerSecond) {
    // Zero or less means the default: 30 stays 30, -1 becomes 60. The host reads the rate each
    // frame, so a change needs no further call.
    frameRate_ = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void WebPlatform::KeepScreenAwake(bool awake) {
    Page().call<void>("keepAwake", awake);
}

void WebPlatform::CallPage(const std::string& function) {
    Page().call<void>("callHost", function);
}

} // namespace wenla
