/*
 * Drives one run: the constructor sets up the assets and the random seed, Launch starts the
 * project container and asks for the first scene, and Step runs each frame in a fixed order.
 * Within a frame, input comes before game logic, logic before late updates and canvases, and these
 * before drawing and cleanup. The destructor takes the run down in order and resets the per-run
 * state last.
 */
#include "engine/engine.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/basic_assets.h"
#include "engine/audio/sound.h"
#include "engine/content/catalogue.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/scene/container.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/ui_types.h"

namespace wenla {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<SceneObject, TextAsset, Shape, Launch>();
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterLocalizationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterUiTypes(types);
    types.MarkBuiltIn();
}

Engine::Engine(AssetStore& store, std::uint64_t seed) {
    Assets::SetStore(store);
    Random::Seed(seed);
}

Engine::~Engine() {
    // The quit notice goes out while the project container and the scene roots still exist.
    Lifecycle::NotifyQuit();
    Container::Project().Dispose();
    Lifecycle::DestroyRoots(true);
    Lifecycle::FinishFrame();
    Device::Flush();
    // Comes last, since the steps above may still use per-run state.
    ResetRunState();
}

void Engine::Launch(const FrameTime& now) {
    // The type is qualified because inside this class plain Launch names the method.
    const Ref<wenla::Launch> launch = Assets::Load<wenla::Launch>("Launch");
    if (!launch) {
        throw std::runtime_error("the content has no asset at the address \"Launch\"");
    }
    Time::SetWallClock(now);
    Container::Project().Launch(launch->context.Get());
    // This only makes the request; the next Step loads the scene through LoadRequestedScene.
    World::LoadScene(launch->firstScene.key);
}

void Engine::Step(const FrameTime& time, const Callback<>& draw) {
    Time::BeginFrame(time);
    Device::BeginFrame([this](bool focused) { SetFocused(focused); });
    Input::BeginFrame();
    Catalogue::Update();
    Lifecycle::LoadRequestedScene();
    Lifecycle::RunStarts();
    Canvas::FollowScreen();
    // Needs the input that BeginFrame took above, and canvases that already follow the current
    // screen.
    Pointers::Dispatch();

    Lifecycle::RunFixedSteps();
    Container::Project().Tick();
    Lifecycle::RunUpdates();
    // A second pass, for objects that came in after the first one, so that they need not wait for
    // the next frame.
    Lifecycle::RunStarts();
    Scheduler::RunDue();
    Tweens::Update();
    Animator::UpdateAll();

    Lifecycle::RunLateUpdates();
    Canvas::UpdateAll();

    draw();
    Scheduler::RunEndOfFrame();
    Lifecycle::FinishFrame();
    Sound::Update();
    Assets::EndFrame();
    Device::EndFrame();
}

void Engine::SetFocused(bool focused) {
    // The exchange stores the new value and gives back the old one, so a repeated report sends no
    // notice. As focused_ begins true, a first report of true does nothing.
    if (std::exchange(focused_, focused) != focused) {
        Lifecycle::NotifyFocus(focused);
    }
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) != paused) {
        Lifecycle::NotifyPause(paused);
        // Runs on pausing and on resuming alike, after the notice, so that it covers what the
        // handlers did.
        Device::Flush();
    }
}

} // namespace wenla
