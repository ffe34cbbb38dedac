#include "shell/boot/preloader.h"

#include "engine/content/catalogue.h"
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
    if (!downloadsFirst_) {
        downloadsFirst_ = !Catalogue::IsOnDevice(sceneLoader->firstDownloads);
    }
    timer_ += Time::Delta() / waitSeconds;
    isWaiting_ = timer_ < 1 || !sceneLoader->asyncOperation().Succeeded();
    fill->fill = isWaiting_ ? kTimeWeight * Clamp01(timer_) + kLoadWeight * LoadShare() : 1;
}

// Where the first downloads have to come over the network, they and the scene's load share the load's part,
// or the bar would stand still while they come, which is the longest wait of a first launch on a phone.
float Preloader::LoadShare() const {
    const float scene = sceneLoader->asyncOperation().Progress();
    const LoadHandle& downloads = sceneLoader->firstDownloadsLoad();
    if (!downloadsFirst_.value_or(false) || !downloads.IsValid()) {
        return scene;
    }
    const float downloaded = downloads.Succeeded() ? 1 : downloads.Progress();
    return (downloaded + scene) / 2;
}

} // namespace wenla
