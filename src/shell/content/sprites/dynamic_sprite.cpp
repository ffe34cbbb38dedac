/*
 * Frees pictures in two steps that share one static flag. A marker that is destroyed takes the
 * sprite off its enabled renderer and raises the flag; the unloader's update lowers it again and
 * sweeps. The sprite must come off first, since a sweep spares what is still in use.
 */
#include "shell/content/sprites/dynamic_sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "shell/content/legacy/info_about_all_packs.h"
#include "shell/content/sprites/path_setting.h"

namespace wenla {

namespace {

/// No sweep competes with the launch.
constexpr double kCheckDelay = 0.5;

} // namespace

void DynamicSprite::Describe(TypeTable<DynamicSprite>& type) {
    type.Field("texturePath", &DynamicSprite::texturePath)
        .Field("size", &DynamicSprite::size)
        .Field("useInBounds", &DynamicSprite::useInBounds)
        .Field("packs", &DynamicSprite::packs)
        .Field("resString", &DynamicSprite::resString);
}

// This loads the sprite to find out whether it exists: "Assets/Resources/ItemSprites/hat.png" is
// asked for as "ItemSprites/hat".
bool DynamicSprite::FileExist() const {
    return static_cast<bool>(Assets::Load<Sprite>(PathSetting::MakeImageResourcePath(texturePath)));
}

bool DynamicSprite::CheckMySpriteExist() const {
    const Ref<SpriteRenderer> renderer = Owner().FindBelow<SpriteRenderer>();
    // A sprite already on the renderer answers without the load that `FileExist` makes.
    if ((renderer && renderer->sprite) || FileExist()) {
        return true;
    }
    const Ref<InfoAboutAllPacks> packs = InfoAboutAllPacks::Inst();
    return packs && packs->packInfo->assetBundle;
}

void DynamicSprite::OnDestroyed() {
    if (const Ref<SpriteRenderer> renderer = Owner().FindBelow<SpriteRenderer>();
        renderer && renderer->IsEnabled()) {
        renderer->sprite = nullptr;
        DynamicUnloader::ConfirmNeedUnload();
    }
}

void DynamicUnloader::Describe(TypeTable<DynamicUnloader>& type) {
    type.Field("lastCheck", &DynamicUnloader::lastCheck);
}

void DynamicUnloader::OnStart() {
    // The first to start claims the place and outlives its scene; a later one leaves `inst_`
    // alone.
    if (!inst_) {
        inst_ = this;
        Owner().KeepAcrossScenes();
    }
}

void DynamicUnloader::OnUpdate() {
    // The time is tested first, so a request made at 0.2 seconds keeps its flag and is served by
    // the first update after 0.5. The exchange clears the flag as it reads it, so several requests
    // before an update cost one sweep.
    if (Time::Now() > lastCheck + kCheckDelay && std::exchange(*needUnload, false)) {
        Assets::Sweep();
    }
}

} // namespace wenla
