/*
 * Waits for the frame to end, encodes what the main camera sees as a PNG, and raises one of two
 * events with the gallery's answer.
 */
#include "shell/pictures/gallery_screenshot.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/device/device.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/camera.h"

namespace wenla {

Routine GalleryScreenshot::CaptureAtEndOfFrame() {
    co_await EndOfFrame();
    const DateTime::Fields now = Time::WallClock().Split();
    // Hour 9, minute 7 and second 3 end the name in 09-07-03.
    const std::string name = Format("Wenla_{}-{:02}-{:02}_{:02}-{:02}-{:02}.png", now.year, now.month,
                                    now.day, now.hour, now.minute, now.second);
    if (const std::optional<std::string> saved =
            Device::SaveToGallery(name, EncodePng(Camera::Main()->TakePicture()))) {
        onExportSuccess.Raise(*saved);
    } else {
        onExportFailure.Raise();
    }
}

} // namespace wenla
