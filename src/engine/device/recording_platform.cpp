/*
 * Plays the part of a phone: requests are noted in record and answered on the spot, so a test can
 * act and then look up what was asked. Configure turns text settings into insets, permissions,
 * canned answers or device facts. Permission requests and SaveToGallery take their outcome from
 * public fields, which a test may also set directly. Size and insets are held by Screen, not by
 * this object.
 */
#include "engine/device/recording_platform.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/input/screen.h"

#include <stdexcept>

namespace wenla {
namespace {

/// The last on which notifications need no permission.
constexpr int kApiLevel = 32;
constexpr const char* kDeviceId = "0123456789abcdef0123456789abcdef";
constexpr const char* kEveryPermission = "all";

Screen::Insets ParseInsets(std::string_view text) {
    std::vector<float> sides;
    const std::vector<std::string> pieces = Split(text, ',');
    for (const std::string& piece : pieces) {
        if (const std::optional<double> side = ParseNumber(piece); side && *side >= 0) {
            sides.push_back(static_cast<float>(*side));
        }
    }
    // Both counts are needed. "0,24,0,x" has four pieces but three usable sides, while
    // "0,24,0,16,x" has four usable sides but five pieces. Negative numbers were left out above
    // and so fail here too.
    if (pieces.size() != 4 || sides.size() != 4) {
        throw std::invalid_argument(Format(
            "the device's 'safe-area' must be LEFT,TOP,RIGHT,BOTTOM insets in pixels, not '{}'", text));
    }
    return {.left = sides[0], .top = sides[1], .right = sides[2], .bottom = sides[3]};
}

bool IsFirstOf(std::string_view key, std::string_view value, std::string_view first,
               std::string_view second) {
    // A misspelt word throws instead of quietly counting as the second choice.
    if (value != first && value != second) {
        throw std::invalid_argument(
            Format("the device's '{}' must be {} or {}, not '{}'", key, first, second, value));
    }
    return value == first;
}

} // namespace

RecordingPlatform::RecordingPlatform(PlatformStorage storage) : Platform(std::move(storage)) {
    facts.platform = PlatformId::Android;
    facts.apiLevel = kApiLevel;
    facts.id = kDeviceId;
}

RecordingPlatform& RecordingPlatform::Current() {
    // A cast to a reference cannot give null, so another kind of platform ends in std::bad_cast.
    return dynamic_cast<RecordingPlatform&>(Device::CurrentPlatform());
}

void RecordingPlatform::Configure(std::string_view key, std::string_view value) {
    if (key == "safe-area") {
        Screen::SetUnsafeInsets(ParseInsets(value));
    } else if (key == "permissions") {
        // Replaces the whole list, including what was granted by earlier requests.
        grantedPermissions = Split(value, ',');
    } else if (key == "permission-answer") {
        grantsWhenAsked = IsFirstOf(key, value, "grant", "refuse");
    } else if (key == "gallery") {
        galleryWorks = IsFirstOf(key, value, "works", "fails");
    } else {
        // Any other key is taken for a device fact, so a new key of this class needs its own
        // branch before this one.
        facts.Set(key, value);
    }
}

bool RecordingPlatform::HasPermission(std::string_view name) const {
    for (const std::string& granted : grantedPermissions) {
        // The added dot makes a short name match whole words only: "CAMERA" covers
        // "android.permission.CAMERA" but not "android.permission.USE_CAMERA".
        if (granted == kEveryPermission || granted == name || name.ends_with('.' + granted)) {
            return true;
        }
    }
    return false;
}

void RecordingPlatform::RequestPermission(std::string_view name) {
    record.permissionRequests.emplace_back(name);
    if (grantsWhenAsked) {
        grantedPermissions.emplace_back(name);
    }
    // Comes after the grant, so that a handler asking HasPermission again gets the new answer.
    Device::PostInterruption();
}

bool RecordingPlatform::ShowNotification(const Notification& notification) {
    record.notificationsShown.push_back(notification);
    return true;
}

bool RecordingPlatform::OpenLink(const std::string& url) {
    record.links.push_back(url);
    return true;
}

bool RecordingPlatform::OpenLinkInTopPage(const std::string& url) {
    record.topPageLinks.push_back(url);
    return true;
}

bool RecordingPlatform::CopyToClipboard(const std::string& text) {
    record.clipboard = text;
    return true;
}

bool RecordingPlatform::OpenWifiSettings() {
    ++record.wifiSettingsOpened;
    return true;
}

std::optional<std::string> RecordingPlatform::SaveToGallery(const std::string& name, std::string_view bytes) {
    const std::string file = "gallery/" + name;
    // galleryWorks is tested first, so a gallery set to fail writes no file; the record grows only
    // after a successful write.
    if (!galleryWorks || !Files().Write(file, bytes)) {
        return std::nullopt;
    }
    record.gallery.push_back(Files().FullPath(file));
    return record.gallery.back();
}

void RecordingPlatform::Share(const ShareRequest& request, std::function<void(ShareResult)> answer) {
    record.shares.push_back(request);
    // Runs before Share returns, so the caller must be ready for its answer by then; the request
    // is already in the record.
    answer(ShareResult::Shared);
}

void RecordingPlatform::TurnScreen(Orientation) {
    // Swaps the two sides: 1080 by 1920 becomes 1920 by 1080.
    Screen::SetSize(Screen::Height(), Screen::Width());
}

} // namespace wenla
