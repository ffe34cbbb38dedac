/*
 * Runs the boot as one long routine: it readies the catalogue, starts the first downloads, makes
 * the controllers, and then prepares and activates the main scene. The downloads run alongside the
 * controllers and are waited for afterwards. Steps that pass through Finish hold the boot at the
 * error window until it is closed, but Finish does not retry, so a caller that cannot go on
 * without a step has to loop. The two load handles are kept as fields so that the boot's bar can
 * read their progress.
 */
#include "shell/boot/scene_loader.h"

#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/container.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

constexpr float kLogoSeconds = 1;

} // namespace

void SceneLoader::Describe(TypeTable<SceneLoader>& type) {
    type.Required("scene", &SceneLoader::scene)
        .Field("downloadManager", &SceneLoader::downloadManager)
        .Field("controllers", &SceneLoader::controllers)
        .Field("firstDownloads", &SceneLoader::firstDownloads)
        .Required("errorWindow", &SceneLoader::errorWindow)
        .State("preloaded", &SceneLoader::preloaded_)
        .Operation("AllowSceneActivate", &SceneLoader::AllowSceneActivate);
}

void SceneLoader::OnStart() {
    StartRoutine(Boot());
}

Routine SceneLoader::Boot() {
    co_await Seconds(kLogoSeconds);
    co_await Finish(Catalogue::Initialize());
    // A browser starts with so little that her first clothes must come before the menu. Elsewhere they are
    // built in, unless the packs come from a content address; then they are fetched when there is a network,
    // and the boot goes on without them if that fails.
    const DeviceFacts& device = Device::Facts();
    const bool inBrowser = device.platform == PlatformId::Web;
    if (inBrowser || (!device.contentUrl.empty() && device.online)) {
        // Not awaited here, so the controllers below are made while it runs.
        firstDownloadsLoad_ = Catalogue::Download(firstDownloads);
    }
    if (downloadManager) {
        co_await Finish(Catalogue::Instantiate(downloadManager));
    }
    co_await NextFrame();
    for (const Address<SceneObject>& controller : controllers) {
        const AssetLoad<SceneObject> load = Catalogue::Instantiate(controller);
        // The key is copied into the callback because a failed load may have no object to take a
        // name from.
        load.Then([key = controller.key](const AssetLoad<SceneObject>& made) {
            Log::Info("Controller {0} loaded with status: {1}", made.Result() ? made.Result()->Name() : key,
                      made.Status());
        });
        // Waiting inside the loop keeps the listed order: a controller is finished before the next
        // one begins.
        co_await Finish(load);
    }

    if (inBrowser) {
        co_await Finish(firstDownloadsLoad_);
        // A browser does not get past this point without the downloads. Closing the error window
        // starts another try.
        while (firstDownloadsLoad_.Failed()) {
            firstDownloadsLoad_ = Catalogue::Download(firstDownloads);
            co_await Finish(firstDownloadsLoad_);
        }
    } else {
        co_await firstDownloadsLoad_;
        if (firstDownloadsLoad_.Failed()) {
            Log::Warning("Her first clothes are not here yet: {}", firstDownloadsLoad_.Error());
        }
    }

    // The container owns the listener, which is to outlast this scene.
    World::sceneLoaded.Add(Container::Project(), [] { LoadAlert(); });
    // The menu scene is indispensable, so a failed load is tried again each time the player closes
    // the error window.
    do {
        co_await PrepareScene();
    } while (asyncOperation_.Failed());
    AllowSceneActivate();
    // This frame lets the boot's bar see the finished load before the scene changes.
    co_await NextFrame();
    asyncOperation_.Activate();
}

// Contains no co_await, so it runs as a plain function: asyncOperation_ is already set when the
// caller begins to wait on the returned routine.
Routine SceneLoader::PrepareScene() {
    Log::Info("LoadingSceneStart");
    asyncOperation_ = Catalogue::PrepareScene(scene.key);
    asyncOperation_.Then(
        [](const LoadHandle& load) { Log::Info("Boot complete with status{0}", load.Status()); });
    return Finish(asyncOperation_);
}

// Takes its own copy of the handle, so it keeps watching the same load even if the field is given
// a new one.
Routine SceneLoader::Finish(LoadHandle step) {
    co_await step;
    if (step.Failed()) {
        Log::Error("The boot failed: {}", step.Error());
        errorWindow->SetActive(true);
        co_await While([this] { return errorWindow->IsActive(); });
    }
}

void SceneLoader::LoadAlert() {
    Log::Info("Scene manager on load");
}

} // namespace wenla
