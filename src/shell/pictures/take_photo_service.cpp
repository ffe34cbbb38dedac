/*
 * Takes one large picture and writes it as three JPEGs. `Aim` must come first, as it supplies the
 * camera and the canvas. The picture is taken before the routine's first wait, and the scaling and
 * writing are spread out, one size a frame.
 */
#include "shell/pictures/take_photo_service.h"

#include "dressup/room/game_dress_up.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/camera.h"

namespace wenla {

namespace {

// The same 3:4 shape as the saved sizes, so scaling does not stretch the photo.
constexpr int kTakenWidth = 1200;
constexpr int kTakenHeight = 1600;

/// Each is scaled from the one before.
constexpr struct {
    const char* suffix;
    int width;
    int height;
    int quality;
} kSavedSizes[] = {{"", 768, 1024, 95}, {"_mi", 192, 256, 90}, {"_lo", 24, 32, 25}};

std::string PhotoId(DateTime now) {
    const DateTime::Fields time = now.Split();
    // What is left after the whole seconds: 0.25 gives 250.
    const int millisecond = RoundToInt(static_cast<float>(now.SecondsSince(*DateTime::From(time)) * 1000));
    return Format("{}{}{}{}{}", time.day, time.hour, time.minute, time.second, millisecond);
}

} // namespace

void TakePhotoService::Aim(Camera& camera, SceneObject& canvas) {
    camera_ = camera;
    canvas_ = canvas;
    canvas.SetActive(false);
}

void TakePhotoService::TakeFromPopupAim() {
    if (camera_) {
        GameDressUp::Instance->StartRoutine(TakePhoto());
    }
}

Routine TakePhotoService::TakePhoto() {
    const std::string id = PhotoId(Time::WallClock());
    // The canvas is active again after a photo, so another one without a new `Aim` needs this.
    canvas_->SetActive(false);
    Bitmap photo = camera_->TakePicture(kTakenWidth, kTakenHeight);
    canvas_->SetActive(true);
    for (const auto& size : kSavedSizes) {
        co_await NextFrame();
        // Becomes the source of the next size, so the table has to run from large to small.
        photo = photo.Scaled(size.width, size.height);
        Device::Files().Write(Format("Photos/{}{}.jpg", id, size.suffix), EncodeJpeg(photo, size.quality));
    }
}

} // namespace wenla
