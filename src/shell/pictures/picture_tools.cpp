/*
 * Three independent aids: one rescales a sprite at start, one writes a screenshot to the data
 * files on a key press, and one passes a request on to registered listeners.
 */
#include "shell/pictures/picture_tools.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/rendering.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/sound/audio_utils.h"

namespace wenla {

void TextureScaler::Describe(TypeTable<TextureScaler>& type) {
    type.Field("multiplier", &TextureScaler::multiplier);
}

void TextureScaler::OnStart() {
    // A reference to the renderer's own member, so the assignment below replaces what is drawn.
    Ref<Sprite>& sprite = Get<SpriteRenderer>()->sprite;
    // Cropped first, so that a sprite cut from a larger sheet is scaled without its neighbours.
    const Bitmap source = sprite->texture->Pixels().Cropped(sprite->rect);
    const Vec2 size = sprite->PixelSize() * multiplier;
    // Sizes are rounded down: 33 pixels at a multiplier of 1.5 are 49.5, which becomes 49.
    sprite = Sprite::Create(Texture::Create(source.ScaledBlocky(FloorToInt(size.x), FloorToInt(size.y))));
    sprite->SetName("ScaledTexture");
}

void ScreenshotsMaker::Describe(TypeTable<ScreenshotsMaker>& type) {
    type.Field("superSize", &ScreenshotsMaker::superSize).Field("shutter", &ScreenshotsMaker::shutter);
}

void ScreenshotsMaker::OnUpdate() {
    if (!Input::KeyPressed(Key::P)) {
        return;
    }
    // Named by screen size alone, without `superSize`, so a second picture at 1080 by 1920 is
    // again "1080_1920_.png".
    const std::string name = Format("{}_{}_.png", Screen::Size().x, Screen::Size().y);
    if (Device::Files().Write(name, EncodePng(Rendering::TakeScreenshot(superSize)))) {
        Log::Info("Screenshot saved to {}", name);
    }
    if (const Ref<SoundEmitter> emitter = World::Find<SoundEmitter>(); emitter && shutter) {
        AudioUtils::PlaySound(*emitter, *shutter);
    }
}

ScreenShotEnable& ScreenShotEnable::Inst() {
    return PerRun<ScreenShotEnable>();
}

void ScreenShotEnable::AddListener(const Ref<IListner>& listener) {
    if (!Contains(listeners_, listener)) {
        listeners_.push_back(listener);
    }
}

void ScreenShotEnable::RemoveListener(const Ref<IListner>& listener) {
    RemoveFirst(listeners_, listener);
}

void ScreenShotEnable::Notify() {
    // Goes through a copy, so a listener may add or remove listeners from `OnPress` without
    // upsetting the loop. One removed during the round is still called in it.
    for (const Ref<IListner>& listener : std::vector(listeners_)) {
        if (listener) {
            listener->OnPress(*this);
        }
    }
}

} // namespace wenla
