/*
 * Takes the camera button from press to share. A press goes through `SlideMenueButtonsAndDo` to
 * `CaptureIfAllowed`, which captures at once or asks for the storage permission. In the second
 * case the return of focus carries on, with a capture or a failure message. A successful export
 * leaves its name in `saveScrnFilename_`, which sharing depends on.
 */
#include "shell/pictures/screenshot_button.h"

#include "dressup/room/game_dress_up.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/localization/localization.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "frame/config/app_static.h"
#include "shell/pictures/gallery_screenshot.h"
#include "shell/pictures/screen_popup_localize.h"
#include "shell/rate/web_links.h"

namespace wenla {

namespace {

constexpr std::string_view kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
constexpr std::string_view kPermissionKey = "userGaleryPermission";
/// Later versions of Android let a game add to the gallery unasked.
constexpr int kLastLevelThatAsks = 32;

bool MaySave() {
    const int level = Device::Facts().apiLevel;
    // Levels 1 to 32 need the permission; 0, and 33 upwards, pass without it.
    return level == 0 || level > kLastLevelThatAsks || Device::HasPermission(kStoragePermission);
}

} // namespace

void ScreenshotButton::Describe(TypeTable<ScreenshotButton>& type) {
    type.Required("gmBtnShare", &ScreenshotButton::gmBtnShare)
        .Required("drawWithUsMessages", &ScreenshotButton::drawWithUsMessages)
        .Operation("OnClick_Share", &ScreenshotButton::OnClick_Share);
}

int ScreenshotButton::userPermission() {
    // -1 means that no answer is stored. Capturing goes by `MaySave`, not by this value.
    return Device::Settings().GetInt(kPermissionKey, -1);
}

void ScreenshotButton::SetUserPermission(int answer) {
    Device::Settings().SetInt(kPermissionKey, answer);
}

void ScreenshotButton::OnStart() {
    Get<Button>()->onClick.Add(*this, &ScreenshotButton::OnClickCallback);
    // Each success replaces the name, so the latest saved picture is the one shared.
    GalleryScreenshot::onExportSuccess.Add(*this,
                                           [this](const std::string& saved) { saveScrnFilename_ = saved; });
}

void ScreenshotButton::OnClickCallback() {
    gmBtnShare->SetActive(true);
    GameDressUp::Instance->SlideMenueButtonsAndDo({*this, &ScreenshotButton::CaptureIfAllowed});
}

void ScreenshotButton::CaptureIfAllowed() {
    const Ref<GalleryScreenshot> screenshot = World::Find<GalleryScreenshot>();
    if (screenshot && MaySave()) {
        screenshot->Capture();
    } else if (screenshot) {
        // Set before the request, so that the focus change that follows is taken as its answer.
        askPermition_ = true;
        Device::RequestPermission(kStoragePermission);
    }
}

// The focus is lost to the system's question, so the answer is there only when it comes back.
void ScreenshotButton::OnFocusChanged(bool focused) {
    // The order matters: losing focus returns before the exchange and leaves the flag set, while
    // gaining it clears the flag, so one request is handled once.
    if (!focused || !std::exchange(askPermition_, false)) {
        return;
    }
    if (MaySave()) {
        CaptureIfAllowed();
    } else {
        ScreenPopupLocalize::instance->ExportFailureCallback();
    }
}

void ScreenshotButton::OnClick_Share() {
    if (saveScrnFilename_.empty()) {
        return;
    }
    // Needs at least one message, since `at` throws on an empty list.
    const Term& message = drawWithUsMessages.at(Random::Int(0, Count(drawWithUsMessages)));
    // Hidden until the callback passed to `Share` runs, which keeps a second press from starting
    // another share meanwhile.
    gmBtnShare->SetActive(false);
    Device::Share({.subject = std::string(AppStatic::ProductName),
                   .text = Format("{}\n{} {}", Localization::Translate("PlayerShare"), message.Text(),
                                  WebLinks::ShareLink()),
                   .file = saveScrnFilename_},
                  {*this, [this] { gmBtnShare->SetActive(true); }});
}

} // namespace wenla
