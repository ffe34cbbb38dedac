/*
 * Starts the game in a web page and runs it frame by frame. `main` routes the log to the browser's
 * console and registers the frame callback, whose first call builds the host that later calls
 * reuse.
 */
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "hosts/web/web_host.h"

#include <emscripten/bind.h>
#include <emscripten/html5.h>

namespace wenla {
namespace {

// Returning false ends the animation loop. The host is built inside the `try`, so a failure to
// start is shown on the page like one in a later frame.
EM_BOOL RunFrame(double milliseconds, void*) {
    try {
        // Never deleted: a page is not shut down, it just stops.
        static WebHost* const host = new WebHost();
        host->Frame(milliseconds);
        return true;
    } catch (const std::exception& error) {
        Page().call<void>("showFailure", std::string(error.what()));
        return false;
    }
}

void WriteToConsole(LogLevel level, std::string_view line) {
    const char* method = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warn" : "log";
    JsValue::global("console").call<void>(method, std::string(line));
}

} // namespace

EMSCRIPTEN_BINDINGS(wenla) {
    emscripten::function("postPageMessage", &Device::PostPageMessage);
}

} // namespace wenla

int main() {
    wenla::Log::SetSink(&wenla::WriteToConsole);
    emscripten_request_animation_frame_loop(&wenla::RunFrame, nullptr);
}
