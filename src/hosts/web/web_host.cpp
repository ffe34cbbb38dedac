#include "hosts/web/web_host.h"

#include "engine/audio/sound.h"
#include "engine/device/device.h"
#include "engine/input/input_queue.h"
#include "engine/render/rendering.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/ui_image.h"
#include "hosts/web/web_input.h"
#include "shell/boot/preloader.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

// OpenAL's audio contexts are known only inside the generated script.
// clang-format off
EM_JS(void, SetAudioRunning, (bool running), {
    for (const context of Object.values(AL.contexts)) {
        running ? context.audioCtx.resume() : context.audioCtx.suspend();
    }
});
// clang-format on

namespace wenla {
namespace {

constexpr const char* kCanvas = "#game";
/// How much of a period early a frame may run, since the browser's clock is coarse.
constexpr double kEarliestFrame = 0.25;

WebHost& HostOf(void* data) {
    return *static_cast<WebHost*>(data);
}

/// How full the boot's own bar is; full when the scene has none.
float SplashShare() {
    const Ref<Preloader> bar = World::Find<Preloader>();
    return bar && bar->fill ? bar->fill->fill : 1;
}

} // namespace

WebHost::GlContext::GlContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.antialias = false;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        throw std::runtime_error("this browser does not offer WebGL");
    }
    emscripten_webgl_make_context_current(context);
}

WebHost::WebHost() : run_(platform_) {
    platform_.onTurn = [this](Orientation orientation) { view_.Turn(orientation); };
    firstLoad_.emplace(platform_.Http(), Page()["contentFolder"].as<std::string>(),
                       WebPlatform::kContentFolder, platform_.facts.contentUrl.empty());

    emscripten_set_webglcontextlost_callback(kCanvas, this, false,
                                             [](int, const void*, void* host) -> EM_BOOL {
                                                 HostOf(host).contextLost_ = true;
                                                 return true; // Asks for it back.
                                             });
    emscripten_set_webglcontextrestored_callback(kCanvas, this, false,
                                                 [](int, const void*, void* host) -> EM_BOOL {
                                                     HostOf(host).contextLost_ = false;
                                                     HostOf(host).view_.Backend().OnContextRestored();
                                                     return true;
                                                 });
}

void WebHost::Launch() {
    firstLoad_.reset();
    FitCanvas();
    Rendering::SetBackend(&view_.Backend());
    Sound::SetOutput(&sound_);
    run_.Launch(RandomSeed(), RealFrameTime(0));
    ListenToInput(
        kCanvas, view_, [this] { pace_.Touched(emscripten_get_now() / 1000); }, [this] { StartSound(); });
    ListenToPage();
    covered_ = true;
}

void WebHost::ListenToPage() {
    const auto onFocus = [](int type, const EmscriptenFocusEvent*, void* host) -> EM_BOOL {
        if (type == EMSCRIPTEN_EVENT_BLUR) {
            InputQueue::ReleaseEverything();
        }
        HostOf(host).run_.GetEngine().SetFocused(type == EMSCRIPTEN_EVENT_FOCUS);
        return false;
    };
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, +onFocus);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false, +onFocus);
    emscripten_set_visibilitychange_callback(
        this, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* host) -> EM_BOOL {
            HostOf(host).SetHidden(event->hidden);
            return false;
        });
}

void WebHost::SetHidden(bool hidden) {
    hidden_ = hidden;
    lastFrame_.reset();
    // Being hidden is the last that a page is sure to hear, and pausing commits the save.
    run_.GetEngine().SetPaused(hidden);
    if (sound_.IsOpen()) {
        SetAudioRunning(!hidden);
    }
}

void WebHost::StartSound() {
    sound_.OpenDevice();
    if (sound_.IsOpen()) {
        SetAudioRunning(true);
    }
}

void WebHost::FitCanvas() {
    const JsValue screen = Page()["screen"];
    const PixelSize size{screen["width"].as<int>(), screen["height"].as<int>()};
    if (std::exchange(canvasSize_, size) != size) {
        emscripten_set_canvas_element_size(kCanvas, size.width, size.height);
    }
    view_.Fit(size, {.left = screen["left"].as<float>(),
                     .top = screen["top"].as<float>(),
                     .right = screen["right"].as<float>(),
                     .bottom = screen["bottom"].as<float>()});
}

void WebHost::Frame(double milliseconds) {
    if (firstLoad_) {
        if (!firstLoad_->Update()) {
            Page().call<void>("showProgress", firstLoad_->Progress());
            return;
        }
        Launch();
    }
    // Many phones paint 90 or 120 times a second, which would only warm them; a screen left alone is stepped
    // less often still, and one that has not changed is not drawn again.
    const double period = 1000 * pace_.Period(milliseconds / 1000, platform_.FrameRate());
    if (hidden_ || milliseconds < frameSlot_ + period * (1 - kEarliestFrame)) {
        return;
    }
    frameSlot_ = std::max(frameSlot_ + period, milliseconds - period * kEarliestFrame);
    const double elapsed = (milliseconds - lastFrame_.value_or(milliseconds)) / 1000;
    lastFrame_ = milliseconds;
    platform_.Refresh();
    FitCanvas();
    bool drew = false;
    run_.GetEngine().Step(RealFrameTime(elapsed), [&] {
        if (!contextLost_) {
            drew = view_.Present();
        }
    });
    pace_.Drew(milliseconds / 1000, drew ? view_.Backend().ChangedShare() : 0);
    // The boot's bar starts empty, so the page's cover stays over it until it has come as far as the cover's
    // own: the child sees one bar that never goes back.
    if (covered_) {
        covered_ = Page().call<bool>("showSplash", SplashShare());
    }
}

} // namespace wenla
