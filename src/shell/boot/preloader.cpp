#include "shell/boot/preloader.h"

#include "engine/core/clock.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "shell/boot/scene_loader.h"

namespace wenla {

namespace {

constexpr float kTimeWeight = 0.7f;
constexpr float kLoadWeight = 0.25f;

} // namespace

void Preloader::Describe(TypeTable<Preloader>& type) {
    type.Field("waitSeconds", &Preloader::waitSeconds)
        .Required("fill", &Preloader::fill)
        .Required("sceneLoader", &Preloader::sceneLoader);
}

void Preloader::OnUpdate() {
    if (!isWaiting_) {
        return;
    }
    timer_ += Time::Delta() / waitSeconds;
    const SceneLoad& load = sceneLoader->asyncOperation();
    isWaiting_ = timer_ < 1 || !load.Succeeded();
    fill->fill = isWaiting_ ? kTimeWeight * Clamp01(timer_) + kLoadWeight * load.Progress() : 1;
}

} // namespace wenla
