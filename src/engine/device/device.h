/// The game's way to everything outside it: `Device::Settings().GetInt("CountGold")`.
#pragma once

#include "engine/core/event.h"
#include "engine/device/device_facts.h"
#include "engine/device/device_requests.h"
#include "engine/device/settings_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace wenla {

class DataFiles;
class HttpClient;
class NotificationCenter;
class Platform;

/// A request that answers `false` or none was not carried out; the reason is in the log.
/// Where no host has attached a platform, as in a unit test, a `RecordingPlatform` stands in.
class Device {
public:
    static SettingsStore& Settings();
    static DataFiles& Files();
    /// Writes a file of the data folder whose bytes take a while to make, such as a picture to encode:
    /// `make` runs on another thread where there is one, and must touch nothing of the game's. Until the file
    /// is written, whoever asks `Files()` about it waits for it. Pause and quit write it too.
    static void WriteWhenMade(std::string name, std::function<std::string()> make);
    /// The baked content that ships with the game.
    static const DataFiles& BuiltInFiles();
    static HttpClient& Http();
    static NotificationCenter& Notifications();
    static const DeviceFacts& Facts();
    static bool IsOnline() { return Facts().online; }

    /// Unpacks one file of the data folder into a folder there. An archive with a name that
    /// leads out of that folder, that holds too many files or unpacks to more than its size and
    /// `largestEntry` allow (`ArchiveLimits`), or that cannot be written whole, leaves nothing there.
    static bool Unzip(std::string_view archive, std::string_view folder,
                      std::optional<std::uint64_t> largestEntry = {});

    static bool HasPermission(std::string_view name);
    /// The game loses the focus while the player is asked; look again when the focus changes.
    static void RequestPermission(std::string_view name);

    /// Opens a web or store address outside the game.
    static bool OpenLink(const std::string& url);
    static bool HasWifiSettings();
    /// In the top browsing context of the page that hosts the game, in its place. A host without a page
    /// opens it as `OpenLink` does.
    static bool OpenLinkInTopPage(const std::string& url);
    static bool OpenWifiSettings();
    /// For the player to paste elsewhere. False where there is no clipboard.
    static bool CopyToClipboard(const std::string& text);
    /// `name` is a bare file name and `bytes` the encoded picture. Answers where the picture went.
    static std::optional<std::string> SaveToGallery(const std::string& name, std::string_view bytes);
    /// `onResult` is called once, on a later frame.
    static void Share(const ShareRequest& request, Callback<ShareResult> onResult = {});

    static Orientation CurrentOrientation();
    static void SetOrientation(Orientation orientation);
    static void SetFrameRate(int framesPerSecond);
    static void KeepScreenAwake(bool awake);
    /// The host ends the game after this frame.
    static void Quit();

    /// Calls the hosting web page's function of that name. Outside a browser it does nothing.
    static void CallPage(const std::string& function);
    /// The page called an entry point of the game: its name, and its argument or the empty text.
    static inline Event<const std::string&, const std::string&> pageMessage;

    // For hosts and the engine.
    /// `platform` must outlive the run.
    static void Attach(Platform& platform);
    static Platform& CurrentPlatform();
    /// Raises `pageMessage` at the start of the next frame.
    static void PostPageMessage(std::string entryPoint, std::string argument);
    /// A dialog of the platform came and went: the next frame loses the focus, and the one after regains it.
    static void PostInterruption();
    static bool WantsToQuit();
    /// Moves requests on and delivers what arrived since the last frame.
    static void BeginFrame(const Callback<bool>& setFocused = {});
    static void EndFrame();
    /// Saves at once what a frame's end would, for pause and quit.
    static void Flush();
};

} // namespace wenla
