/// One run of a game: the launch, the order of a frame, and the shutdown.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/clock.h"

#include <cstdint>

namespace wenla {

class AssetStore;
class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

/// One at a time in a process. Destroying it ends the run and resets all per-run state.
class Engine {
public:
    Engine(AssetStore& store, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Starts the services and asks for the first scene, as the asset "Launch" says. Throws without it.
    void Launch(const FrameTime& now);
    /// One frame. `draw` is called when the scene is ready to be shown.
    void Step(const FrameTime& time, const Callback<>& draw = {});

    void SetFocused(bool focused);
    void SetPaused(bool paused);

private:
    bool focused_ = true;
    bool paused_ = false;
};

} // namespace wenla
