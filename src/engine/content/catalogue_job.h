/// The state behind a `LoadHandle`. Only the catalogue's own code includes this.
#pragma once

#include "engine/content/load_handle.h"

namespace wenla {

struct PackTransfer;

struct CatalogueJob : std::enable_shared_from_this<CatalogueJob> {
    LoadStatus status = LoadStatus::Running;
    std::string error;
    float progress = 0;
    /// The packs that it waits for.
    std::vector<std::shared_ptr<const PackTransfer>> transfers;
    /// Runs once the packs are here, and ends the job, then or later. What it throws fails the job.
    std::function<void(CatalogueJob&)> work;
    std::vector<Ref<Object>> loaded;
    std::vector<Callback<const LoadHandle&>> listeners;
    /// The scene that waits for `SceneLoad::Activate`.
    std::string heldScene;

    /// Once a frame while it runs.
    void Advance();
    /// An empty `failure` is success. Does nothing to a job that is no longer running.
    void End(std::string failure = {});
};

} // namespace wenla
