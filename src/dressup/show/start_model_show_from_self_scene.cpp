/*
 * Takes the scene from waking to the moment the stage is visible. The show's object is switched
 * off in OnWake and stays off until the dress-up items are preloaded; then SetUpShow switches it
 * on, hands over its three helpers, chooses a background and calls Initiate. The loading screen is
 * subscribed to before the preload starts, and let go only after that set-up.
 */
#include "dressup/show/start_model_show_from_self_scene.h"

#include "dressup/doll/check_item_complect.h"
#include "dressup/quests/quest_system.h"
#include "dressup/show/model_show.h"
#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"
#include "shell/content/download_manager.h"
#include "shell/save/prefs.h"
#include "shell/sound/competition_sound_box.h"
#include "shell/transitions/loading_screen.h"

namespace wenla {

using AddressableLoading::DownloadManager;
namespace {

using Self = StartModelShowFromSelfScene;

constexpr float kSettleSeconds = 0.1f;

} // namespace

void StartModelShowFromSelfScene::Describe(TypeTable<Self>& type) {
    type.Required("modelShow", &Self::modelShow)
        .Required("modelShowBackgroundImage", &Self::modelShowBackgroundImage)
        .Required("backgroundSprites", &Self::backgroundSprites)
        .Required("chekPlayerComplect", &Self::chekPlayerComplect)
        .Required("questSystem", &Self::questSystem)
        .Required("soundBox", &Self::soundBox)
        .Field("onCoverGone", &Self::onCoverGone)
        .State("chosenBack", &Self::chosenBack);
}

void StartModelShowFromSelfScene::OnWake() {
    modelShow->Owner().SetActive(false);
}

void StartModelShowFromSelfScene::OnStart() {
    LoadingScreen::Instance->SubscribeInitObj(*this);
    DownloadManager::Instance->PreloadDressUpItems({*this, [this] { StartRoutine(SetUpShow()); }});
}

Routine StartModelShowFromSelfScene::SetUpShow() {
    co_await NextFrame();
    modelShow->Owner().SetActive(true);
    // These three are filled in before Initiate runs, so that it can count on them.
    modelShow->checkPlayerComplect = chekPlayerComplect;
    modelShow->questSystem = questSystem;
    modelShow->soundBox = soundBox;
    GetBack();
    modelShow->Initiate();
    co_await Seconds(kSettleSeconds);
    LoadingScreen::Instance->UnsubscribeInitObj(*this);
    LoadingScreen::Instance->WaitForLoadComplete({*this, [this] { onCoverGone.Raise(); }});
}

void StartModelShowFromSelfScene::GetBack() {
    const int count = Count(backgroundSprites);
    const int last = Prefs::LastBackNumber();
    chosenBack = last < 0 ? 0 : Random::Int(0, count);
    if (chosenBack == last) {
        // With four backgrounds and 3 shown last, a draw of 3 becomes 0. A single background gives
        // 0 again, so there it does repeat.
        chosenBack = (chosenBack + 1) % count;
    }
    // Saved before loading, so a background that fails to load still counts as the last one.
    Prefs::SetLastBackNumber(chosenBack);

    const auto show = [this](const AssetLoad<Sprite>& load) {
        if (load.Succeeded()) {
            modelShowBackgroundImage->sprite = load.Result();
        } else {
            Log::Error("Failed to load background");
        }
    };
    // The handle is kept in a field, so that OnDestroyed can release it together with the scene's
    // component.
    background_ = Catalogue::Load(backgroundSprites.at(chosenBack)).Then({*this, show});
}

} // namespace wenla
