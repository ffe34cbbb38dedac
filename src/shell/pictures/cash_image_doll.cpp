/*
 * Takes a camera's picture into a texture, which can be saved as a PNG file or made into a sprite
 * for a set of images. The cutter drives this from outside: it finds the CashImageDoll on its
 * camera, names the file by id and asks for a saved picture.
 */
#include "shell/pictures/cash_image_doll.h"

#include "engine/core/format.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

void CashImageDoll::Describe(TypeTable<CashImageDoll>& type) {
    type.Field("cashed", &CashImageDoll::cashed)
        .Field("saveFileName", &CashImageDoll::saveFileName)
        .Field("mode", &CashImageDoll::mode)
        .Field("images", &CashImageDoll::images);
}

std::string CashImageDoll::FileNameFor(int id) {
    return Format("DollImage_{}", id);
}

void CashImageDoll::OnStart() {
    // Shows the texture already in `cashed`; no picture is taken here. The images share one
    // sprite.
    if (mode == Mode::uncash) {
        UnCash();
        for (const Ref<UiImage>& image : images) {
            image->sprite = spr;
        }
    }
}

Ref<Texture> CashImageDoll::Cash(bool saveToDevice) {
    cashed = Texture::Create(Get<Camera>()->TakePicture());
    // An empty file name skips the save even when it is asked for.
    if (saveToDevice && !saveFileName.empty()) {
        SaveToDevice();
    }
    return cashed;
}

void CashImageDoll::UnCash() {
    spr = Sprite::Create(cashed);
}

void CashImageDoll::SaveToDevice() const {
    // Encoding takes a while, and the show takes two pictures as it opens.
    Device::WriteWhenMade(saveFileName, [pixels = cashed->Pixels()] { return EncodePng(pixels); });
}

void CashImageDoll::DeleteFromDevice() const {
    Device::Files().Remove(saveFileName);
}

void CameraCutterImage::Describe(TypeTable<CameraCutterImage>& type) {
    type.Required("cam", &CameraCutterImage::cam);
}

// MakePicture uses the camera's CashImageDoll without a test, so it relies on this.
void CameraCutterImage::Validate(ContentCheck& check) const {
    check.Expect(cam->Get<CashImageDoll>() && !cam->DrawsToScreen(),
                 "its camera needs a pictureSize and a CashImageDoll");
}

Ref<Texture> CameraCutterImage::MakePicture(int id) const {
    const Ref<CashImageDoll> cache = cam->Get<CashImageDoll>();
    // Set before the picture, because saving uses the current name: id 7 gives DollImage_7.
    cache->saveFileName = CashImageDoll::FileNameFor(id);
    return cache->Cash(true);
}

// The arguments are held by value, so they outlast the wait.
Routine CameraCutterImage::Whait(float time, Callback<> onResult) {
    co_await Seconds(time);
    onResult();
}

} // namespace wenla
