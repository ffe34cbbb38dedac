/*
 * Turns the two events of `GalleryScreenshot` into a message in a popup. Both results end in
 * `ShowScreenshotStatusPopup`, and hiding the popup is offered as an operation.
 */
#include "shell/pictures/screen_popup_localize.h"

#include "engine/core/format.h"
#include "engine/localization/localization.h"
#include "engine/types/type_table.h"
#include "frame/config/app_static.h"
#include "shell/pictures/gallery_screenshot.h"
#include "shell/windows/popup_panel.h"

namespace wenla {

void ScreenPopupLocalize::Describe(TypeTable<ScreenPopupLocalize>& type) {
    type.Base<WindowsManager>()
        .Required("popupScreenshot", &ScreenPopupLocalize::popupScreenshot)
        .Field("msgLoc", &ScreenPopupLocalize::msgLoc)
        .Operation("CloseScreenshotStatusPopup", &ScreenPopupLocalize::CloseScreenshotStatusPopup);
}

void ScreenPopupLocalize::OnEnabled() {
    // The events are static and do not belong to a scene, so each `Add` here has its `Remove` in
    // `OnDisabled`. A disabled popup stays silent.
    GalleryScreenshot::onExportSuccess.Add(*this, &ScreenPopupLocalize::ExportSuccessCallback);
    GalleryScreenshot::onExportFailure.Add(*this, &ScreenPopupLocalize::ExportFailureCallback);
}

void ScreenPopupLocalize::OnDisabled() {
    GalleryScreenshot::onExportSuccess.Remove(*this);
    GalleryScreenshot::onExportFailure.Remove(*this);
}

void ScreenPopupLocalize::ExportSuccessCallback() const {
    // The product name follows the translation directly, in single quotes, so a space between them
    // has to come from the translated text.
    ShowScreenshotStatusPopup(
        Format("{}'{}'", Localization::Translate("ScreenSaved"), AppStatic::ProductName));
}

void ScreenPopupLocalize::ExportFailureCallback() const {
    ShowScreenshotStatusPopup(Localization::Translate("ScreenFailed"));
}

void ScreenPopupLocalize::ShowScreenshotStatusPopup(const std::string& msg) const {
    popupScreenshot->Show();
    popupScreenshot->SetText(msg);
}

void ScreenPopupLocalize::CloseScreenshotStatusPopup() const {
    popupScreenshot->Hide();
}

} // namespace wenla
