/// The boot: makes the controllers that live for the whole run, and then changes to the main menu.
#pragma once

#include "engine/assets/address.h"
#include "engine/content/content_keys.h"
#include "engine/content/load_handle.h"
#include "engine/scene/component.h"

namespace wenla {

class SceneLoader final : public Component {
public:
    SceneAddress scene;
    Address<SceneObject> downloadManager;
    /// Made in this order.
    std::vector<Address<SceneObject>> controllers;
    /// What the scene shows at once but what need not hold up the first picture, such as her first clothes,
    /// when they are not built in: downloaded while the controllers are made. A browser waits for them before
    /// the scene; elsewhere a failure lets the boot go on.
    std::vector<ContentLabel> firstDownloads;
    /// Shown when a step fails; the boot goes on once it has been deactivated again.
    Ref<SceneObject> errorWindow;

    /// The scene's load; invalid until it has begun.
    const SceneLoad& asyncOperation() const { return asyncOperation_; }
    /// The latest try at `firstDownloads`; invalid until it has begun.
    const LoadHandle& firstDownloadsLoad() const { return firstDownloadsLoad_; }
    /// The boot allows this itself as soon as the scene is loaded, so nothing can delay the menu.
    void AllowSceneActivate() { preloaded_ = true; }

    static void Describe(TypeTable<SceneLoader>& type);

private:
    void OnStart() override;
    Routine Boot();
    Routine PrepareScene();
    /// Waits for it, and for the player to have seen its failure.
    Routine Finish(LoadHandle step);
    static void LoadAlert();

    SceneLoad asyncOperation_;
    LoadHandle firstDownloadsLoad_;
    bool preloaded_ = false;
};

} // namespace wenla
