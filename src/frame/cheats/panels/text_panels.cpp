/*
 * Three developer panels that put text on the screen. The general panel rebuilds a report on the
 * build, the device and the screen whenever it is enabled, and can wipe the device's settings. The
 * log panel gathers lines in a string of its own and copies the whole of it to its field after
 * each change. The colour panel flips a flag that belongs to `WindowsManager`, and then redraws
 * its label from that flag. The `Describe` methods register the fields and operations by name.
 */
#include "frame/cheats/panels/text_panels.h"

#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/input/screen.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/ui_text.h"
#include "frame/config/app_static.h"
#include "frame/config/store_id.h"
#include "frame/util/string_xts.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

// `KillPrefs` is static, so a lambda that ignores its panel wraps it to fit the operation table.
void GeneralCheatPanel::Describe(TypeTable<GeneralCheatPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("appInfo", &GeneralCheatPanel::appInfo)
        .Operation("KillPrefs", [](GeneralCheatPanel&) { KillPrefs(); });
}

// Goes straight to the device's settings store and touches nothing in the panel, so the report on
// display stays as it was.
void GeneralCheatPanel::KillPrefs() {
    Device::Settings().DeleteAll();
}

int GeneralCheatPanel::GetSDKLevel() {
    return Device::Facts().apiLevel;
}

// The report is a snapshot: it is put together here and nowhere else, so a change of network,
// battery or orientation shows only after the panel is enabled again.
void GeneralCheatPanel::OnEnabled() {
    const DeviceFacts& facts = Device::Facts();
    // Facts that are looked up by name all go through this helper, so that they share one fallback
    // text. Those read as members of `facts` need none.
    const auto told = [&](std::string_view fact) { return facts.Other(fact, "unknown"); };
    const Vec2 screen = Screen::Size();
    // The order here is the order on the screen, and the empty strings part the three sections.
    // The aspect ratio is width over height, so a screen of 1080 by 2160 gives 0.5. A few lines,
    // such as npotSupport and graphicsDeviceType, are fixed text and do not ask the device.
    const std::vector<std::string> lines = {
        ">>>APPLICATION INFO:",
        Format("AppId = {}", AppStatic::UniqueAppId),
        Format("version = {}", AppStatic::Version),
        Format("engine = built with the game, {}", AppStatic::Version),
        Format("systemLanguage = {0}", facts.language),
        Format("OS = {0}", facts.platform),
        Format("companyName = {}", AppStatic::CompanyName),
        Format("productName = {}", AppStatic::ProductName),
        Format("InternetActive = {0}", facts.online),
        Format("buildGUID = {}", told("build")),
        Format("installMode = {0}", facts.development ? "DeveloperBuild" : "Store"),
        Format("installerName = {}", TargetStore::StoreId()),
        "",
        ">>>SYSTEM INFO:",
        Format("batteryLevel = {0}", told("battery-level")),
        Format("batteryStatus = {0}", told("battery-status")),
        Format("deviceModel = {}", told("model")),
        Format("deviceType = {0}", facts.platform == PlatformId::Desktop ? "Desktop" : "Handheld"),
        Format("deviceName = {}", told("name")),
        Format("operatingSystem = {}", told("os")),
        Format("processorCount = {0}", told("processors")),
        Format("npotSupport = {0}", "Restricted"),
        Format("processorFrequency = {0}", told("processor-frequency")),
        Format("deviceUniqueIdentifier = {}", facts.id),
        "unsupportedIdentifier = n/a",
        Format("Android SDK level = {0}", GetSDKLevel()),
        "",
        ">>>VIDEO INFO:",
        Format("ScreenResolution = {0}x{1}", screen.x, screen.y),
        Format("AspectRatio = {0}", screen.x / screen.y),
        Format("ScreenOrientation = {0}", Device::CurrentOrientation()),
        Format("graphicsUVStartsAtTop = {0}", false),
        Format("graphicsDeviceName = {}", told("graphics")),
        Format("graphicsDeviceType = {0}", "OpenGLES2"),
        Format("graphicsMemorySize = {0}", told("graphics-memory")),
        Format("graphicsDeviceID = {0}", told("graphics-id"))};
    appInfo->SetText(Join(lines, "\n"));
}

void LogCheatPanel::Describe(TypeTable<LogCheatPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("ifLog", &LogCheatPanel::ifLog)
        .Operation("ClearLog", &LogCheatPanel::ClearLog);
}

// `lines_` holds all that was logged since the last clearing, and the field gets the full text
// anew each time. Each entry ends with a line break, so the next one starts on its own line.
void LogCheatPanel::Log(const std::string& s) {
    lines_ += s + '\n';
    ifLog->SetText(lines_);
}

// Emptying `lines_` alone would leave the old text in the field. The call to `Log` is what
// replaces it, so a cleared log still holds one line.
void LogCheatPanel::ClearLog() {
    lines_.clear();
    // The dereference relies on "blue" being a colour name that `Parse` knows.
    Log(StringXts::Color("Log cleared", *Color::Parse("blue")));
}

void WindowsManagerColorCheatPanel::Describe(TypeTable<WindowsManagerColorCheatPanel>& type) {
    type.Base<BaseCheatPanel>()
        .Required("enabledText", &WindowsManagerColorCheatPanel::enabledText)
        .Operation("ToggleWidnowsManagerDebugColor",
                   &WindowsManagerColorCheatPanel::ToggleWidnowsManagerDebugColor);
}

// It can be const because the flag is shared by the whole program and is no part of the panel.
void WindowsManagerColorCheatPanel::ToggleWidnowsManagerDebugColor() const {
    WindowsManager::DebugColorEnabled = !WindowsManager::DebugColorEnabled;
    Refresh();
}

// Runs at the start and after each toggle made here. A change of the flag made elsewhere does not
// reach the label by itself.
void WindowsManagerColorCheatPanel::Refresh() const {
    enabledText->SetText(Format("DebugColor enable: {0}", *WindowsManager::DebugColorEnabled));
}

} // namespace wenla
