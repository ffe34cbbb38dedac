/*
 * Joins the game to one platform through static calls that share a single state per run. Most
 * calls pass straight to the current platform, some after a check of a link or a name. Answers and
 * page messages that may arrive at any time are queued in a mailbox, and the start of a frame
 * hands them out. The end of a frame saves what changed, and a flush does the same for pause and
 * quit. Attaching a platform comes first, or a recording one is made at the first need.
 */
#include "engine/device/device.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/device/later_writes.h"
#include "engine/device/notification_center.h"
#include "engine/device/recording_platform.h"
#include "engine/input/screen.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>

namespace wenla {
namespace {

using Mailbox = std::vector<Callback<>>;

struct DeviceState {
    std::unique_ptr<Platform> standIn;
    Platform* platform = nullptr;
    std::optional<NotificationCenter> notifications;
    std::optional<LaterWrites> files;
    /// Shared, since a platform may answer after the run has ended.
    std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();
    std::deque<bool> focusChanges;
    bool wantsToQuit = false;
};

DeviceState& State() {
    return PerRun<DeviceState>();
}

/// Links come from configuration and from servers, and go to a program that would as gladly open a
/// local file or run a script.
bool IsOutsideAddress(std::string_view url) {
    for (const char each : url) {
        // Control characters are refused anywhere in the address, not just at its start. The cast
        // is needed because iscntrl is undefined for negative values, which a plain char may have.
        if (std::iscntrl(static_cast<unsigned char>(each))) {
            return false;
        }
    }
    for (const std::string_view scheme :
         {"https://", "http://", "mailto:", "market://", "itms-apps://", "amzn://", "appmarket://"}) {
        // The comparison is exact, so a scheme in capitals is refused too.
        if (url.starts_with(scheme)) {
            return true;
        }
    }
    return false;
}

// The member pointer lets both ways of opening share one check. False means either a refused
// address or a platform that could not open it; the log tells which.
bool OpenCheckedLink(const std::string& url, bool (Platform::*open)(const std::string&)) {
    if (!IsOutsideAddress(url)) {
        Log::Warning("The link '{}' is no web or store address, and was not opened", url);
        return false;
    }
    const bool opened = (Device::CurrentPlatform().*open)(url);
    if (!opened) {
        Log::Warning("Opening {} is not available here", url);
    }
    return opened;
}

/// Whether no entry is a file and also the folder of another, which no disk could hold.
bool IsUnpackable(const std::vector<ArchiveEntry>& entries) {
    std::set<std::string_view> folders;
    for (const ArchiveEntry& entry : entries) {
        const std::string_view name = entry.name;
        for (std::size_t slash = name.find('/'); slash != std::string_view::npos;
             slash = name.find('/', slash + 1)) {
            // For "a/b/c.txt" this adds "a" and "a/b". The views point into the entries' own
            // names, so the set must not outlive them.
            folders.insert(name.substr(0, slash));
        }
    }
    return std::none_of(entries.begin(), entries.end(),
                        [&](const ArchiveEntry& entry) { return folders.contains(entry.name); });
}

/// All of them, or none: a write that fails takes back those before it.
void WriteEntries(DataFiles& files, const std::vector<ArchiveEntry>& entries, std::string_view folder) {
    // All names are checked before the first write, so a refused archive has nothing to undo.
    for (const ArchiveEntry& entry : entries) {
        if (!DataFiles::IsSafeName(entry.name)) {
            throw std::runtime_error(Format("the entry '{}' leads out of the folder", entry.name));
        }
    }
    if (!IsUnpackable(entries)) {
        throw std::runtime_error("a file of it has the name of one of its folders");
    }
    // This must be asked before anything is written, as afterwards the folder would no longer look
    // empty. The folder itself is removed on failure only if it held no files before.
    const bool isNew = files.List(folder).empty();
    std::vector<std::string> written;
    for (const ArchiveEntry& entry : entries) {
        std::string name = Format("{}/{}", folder, entry.name);
        if (!files.Write(name, entry.bytes)) {
            for (const std::string& done : written) {
                files.Remove(done);
            }
            if (isNew) {
                files.Remove(folder);
            }
            throw std::runtime_error(Format("the entry '{}' could not be written", entry.name));
        }
        written.push_back(std::move(name));
    }
}

// Made at the first call, over the files of the platform that is current then.
LaterWrites& LaterFiles() {
    std::optional<LaterWrites>& files = State().files;
    return files ? *files : files.emplace(Device::CurrentPlatform().Files());
}

} // namespace

void Device::Attach(Platform& platform) {
    // Both were built on the former platform. Dropping them makes the next call build them anew on
    // the one attached here, so references got from them earlier must not be kept.
    State().notifications.reset();
    State().files.reset();
    State().platform = &platform;
}

Platform& Device::CurrentPlatform() {
    DeviceState& state = State();
    if (!state.platform) {
        state.standIn = std::make_unique<RecordingPlatform>();
        state.platform = state.standIn.get();
    }
    return *state.platform;
}

SettingsStore& Device::Settings() {
    return CurrentPlatform().Settings();
}

DataFiles& Device::Files() {
    return LaterFiles();
}

void Device::WriteWhenMade(std::string name, std::function<std::string()> make) {
    LaterFiles().WriteWhenMade(std::move(name), std::move(make));
}

const DataFiles& Device::BuiltInFiles() {
    return CurrentPlatform().BuiltInFiles();
}

HttpClient& Device::Http() {
    return CurrentPlatform().Http();
}

NotificationCenter& Device::Notifications() {
    std::optional<NotificationCenter>& notifications = State().notifications;
    return notifications ? *notifications : notifications.emplace(CurrentPlatform());
}

const DeviceFacts& Device::Facts() {
    return CurrentPlatform().facts;
}

bool Device::Unzip(std::string_view archive, std::string_view folder,
                   std::optional<std::uint64_t> largestEntry) {
    // Each failure inside, from a missing archive to a failed write, travels as a runtime_error to
    // the one handler below, which logs the reason and answers false.
    try {
        const std::optional<std::string> bytes = Files().Read(archive);
        if (!bytes) {
            throw std::runtime_error("there is no such file");
        }
        // The limits are worked out from the packed size, before anything is unpacked.
        const ArchiveLimits limits = ArchiveLimits::Of(bytes->size(), largestEntry);
        WriteEntries(Files(), CurrentPlatform().ReadZip(*bytes, limits), folder);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Warning("Could not unpack {}: {}", archive, error.what());
        return false;
    }
}

bool Device::HasPermission(std::string_view name) {
    return CurrentPlatform().HasPermission(name);
}

void Device::RequestPermission(std::string_view name) {
    CurrentPlatform().RequestPermission(name);
}

bool Device::OpenLink(const std::string& url) {
    return OpenCheckedLink(url, &Platform::OpenLink);
}

bool Device::OpenLinkInTopPage(const std::string& url) {
    return OpenCheckedLink(url, &Platform::OpenLinkInTopPage);
}

bool Device::CopyToClipboard(const std::string& text) {
    return CurrentPlatform().CopyToClipboard(text);
}

bool Device::HasWifiSettings() {
    return CurrentPlatform().HasWifiSettings();
}

bool Device::OpenWifiSettings() {
    const bool opened = CurrentPlatform().OpenWifiSettings();
    if (!opened) {
        Log::Info("The Wi-Fi settings are not available here");
    }
    return opened;
}

std::optional<std::string> Device::SaveToGallery(const std::string& name, std::string_view bytes) {
    // "Photos/a.jpg" is a good name for the data folder, but its slash rules it out here.
    const bool isBareName = DataFiles::IsSafeName(name) && name.find('/') == std::string::npos;
    std::optional<std::string> place =
        isBareName ? CurrentPlatform().SaveToGallery(name, bytes) : std::nullopt;
    if (!place) {
        Log::Warning("The picture {} could not be saved to the gallery", name);
    }
    return place;
}

void Device::Share(const ShareRequest& request, Callback<ShareResult> onResult) {
    // The callback holds the mailbox weakly. If the run has ended when the answer comes, the lock
    // fails and the answer is dropped, instead of reaching a game that is gone.
    const std::weak_ptr<Mailbox> address = State().mailbox;
    CurrentPlatform().Share(request, [address, onResult = std::move(onResult)](ShareResult result) {
        if (result == ShareResult::NotAvailable) {
            Log::Info("Sharing is not available here");
        }
        if (const std::shared_ptr<Mailbox> mailbox = address.lock()) {
            // Queued and not called here, so that the game hears of it in `BeginFrame` even if the
            // platform answers within the call to `Share`.
            mailbox->push_back([onResult, result] { onResult(result); });
        }
    });
}

Orientation Device::CurrentOrientation() {
    return Screen::IsPortrait() ? Orientation::Portrait : Orientation::LandscapeLeft;
}

void Device::SetOrientation(Orientation orientation) {
    // The current orientation is read from the shape of the screen, so asking for the one already
    // shown does not reach the platform.
    if (orientation != CurrentOrientation()) {
        CurrentPlatform().TurnScreen(orientation);
    }
}

void Device::SetFrameRate(int framesPerSecond) {
    CurrentPlatform().SetFrameRate(framesPerSecond);
}

void Device::KeepScreenAwake(bool awake) {
    CurrentPlatform().KeepScreenAwake(awake);
}

void Device::Quit() {
    State().wantsToQuit = true;
}

bool Device::WantsToQuit() {
    return State().wantsToQuit;
}

void Device::CallPage(const std::string& function) {
    CurrentPlatform().CallPage(function);
}

void Device::PostPageMessage(std::string entryPoint, std::string argument) {
    // The texts are moved into the delivery, which has to own them until the next frame.
    State().mailbox->push_back([entryPoint = std::move(entryPoint), argument = std::move(argument)] {
        pageMessage.Raise(entryPoint, argument);
    });
}

void Device::PostInterruption() {
    // Changes are added at the end, so two interruptions in one frame play out as lose, regain,
    // lose, regain over four frames.
    State().focusChanges.insert(State().focusChanges.end(), {false, true});
}

void Device::BeginFrame(const Callback<bool>& setFocused) {
    Http().Update();
    Notifications().ShowDue(Time::WallClock());
    DeviceState& state = State();
    // The mailbox is emptied before its deliveries run. One that posts another message adds to the
    // fresh list, which waits for the next frame, and does not disturb this loop.
    for (const Callback<>& delivery : std::exchange(*state.mailbox, {})) {
        Guard(nullptr, "an answer of the platform", delivery);
    }
    // One change is taken per frame, so the game lives through a whole frame without focus before
    // it returns. The change leaves the queue before the callback runs.
    if (!state.focusChanges.empty()) {
        const bool focused = state.focusChanges.front();
        state.focusChanges.pop_front();
        setFocused(focused);
    }
}

void Device::EndFrame() {
    Notifications().Save();
    Settings().EndFrame();
    // Checks the member directly, since `LaterFiles` would create the object just to find nothing
    // to write.
    if (State().files) {
        State().files->WriteMade(false);
    }
}

// Takes the same three steps as `EndFrame`, but commits the settings and passes true for the
// files.
void Device::Flush() {
    Notifications().Save();
    Settings().Commit();
    if (State().files) {
        State().files->WriteMade(true);
    }
}

} // namespace wenla
