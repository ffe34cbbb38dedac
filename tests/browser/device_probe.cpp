// Lets a browser test use the device layer as game code would, through `window.probe`.

#include "engine/core/clock.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/device/http.h"
#include "engine/device/notification_center.h"
#include "hosts/web/page.h"

#include <emscripten/bind.h>

namespace wenla {
namespace {

// Lets a page poll for answers that come later: Share, Get and CallPage start something, and
// Shared, Outcome and Heard return what has been kept in a field since. The other methods pass
// straight through to Device.
struct Probe {
    void SetInt(const std::string& key, int value) { Device::Settings().SetInt(key, value); }
    void SetFloat(const std::string& key, float value) { Device::Settings().SetFloat(key, value); }
    void SetText(const std::string& key, const std::string& value) { Device::Settings().SetText(key, value); }
    int GetInt(const std::string& key) { return Device::Settings().GetInt(key); }
    float GetFloat(const std::string& key) { return Device::Settings().GetFloat(key); }
    std::string GetText(const std::string& key) { return Device::Settings().GetText(key); }

    bool Write(const std::string& name, const std::string& text) { return Device::Files().Write(name, text); }
    // A file that cannot be read gives the same empty text as an empty file.
    std::string Read(const std::string& name) { return Device::Files().Read(name).value_or(""); }
    void SaveToGallery(const std::string& name) { Device::SaveToGallery(name, "a picture"); }
    /// What the share sheet said comes later, from `shared`.
    void Share(const std::string& text, const std::string& picture) {
        // Cleared before the sheet opens, so that an empty answer from Shared means that no result
        // has come for this call, not that an older one is still standing.
        shared.clear();
        Device::Share({.subject = "Wenla", .text = text, .file = picture},
                      {*listener, [this](ShareResult result) { shared = EnumName(result); }});
    }
    std::string Shared() { return shared; }

    void Get(const std::string& url) { request = Device::Http().Get(url); }
    // Reads through the handle that Get stored, so Get has to be called first. A later Get
    // replaces the request that is being reported on.
    std::string Outcome() { return request->Succeeded() ? request->Body() : request->Error(); }

    /// Calls the page, and keeps what the page says from then on.
    void CallPage(const std::string& function) {
        // The listener is added before the page is called, so that a reply given during the call
        // itself is heard too.
        Device::pageMessage.Add(*listener, [this](const std::string& entry, const std::string& argument) {
            // Messages are joined without a gap: entry "done" with argument "1" adds "done:1".
            heard += entry + ':' + argument;
        });
        Device::CallPage(function);
    }
    std::string Heard() { return heard; }

    /// A reminder that is due at once, named as the game's are.
    void Remind(const std::string& title) {
        Device::Notifications().Schedule({.title = title,
                                          .text = "Come and play",
                                          .fireTime = Time::WallClock(),
                                          .smallIcon = "iconpushsmall",
                                          .largeIcon = "iconpushlarge"});
    }
    bool MayRemind() { return Device::HasPermission(kReminders); }
    void AskToRemind() { Device::RequestPermission(kReminders); }

    // One constant for asking and checking keeps both on the same permission, which goes by its
    // Android name in the browser too.
    static constexpr std::string_view kReminders = "android.permission.POST_NOTIFICATIONS";

    HttpHandle request;
    std::string heard;
    std::string shared;
    // Probe is no engine Object itself, so its callbacks are registered in the name of this one.
    Hold<Object> listener = Make<Object>();
};

} // namespace

EMSCRIPTEN_BINDINGS(probe) {
    // The page calls the methods by these quoted names, so changing one breaks browser tests while
    // the C++ still compiles.
    emscripten::class_<Probe>("Probe")
        .function("setInt", &Probe::SetInt)
        .function("setFloat", &Probe::SetFloat)
        .function("setText", &Probe::SetText)
        .function("getInt", &Probe::GetInt)
        .function("getFloat", &Probe::GetFloat)
        .function("getText", &Probe::GetText)
        .function("write", &Probe::Write)
        .function("read", &Probe::Read)
        .function("saveToGallery", &Probe::SaveToGallery)
        .function("share", &Probe::Share)
        .function("shared", &Probe::Shared)
        .function("get", &Probe::Get)
        .function("outcome", &Probe::Outcome)
        .function("callPage", &Probe::CallPage)
        .function("heard", &Probe::Heard)
        .function("remind", &Probe::Remind)
        .function("mayRemind", &Probe::MayRemind)
        .function("askToRemind", &Probe::AskToRemind);
    // Comes after the class is registered, because the conversion to a JavaScript object needs the
    // registered type. The page then calls that object, not this temporary, and the callbacks
    // capture its address.
    JsValue::global().set("probe", Probe());
}

} // namespace wenla
