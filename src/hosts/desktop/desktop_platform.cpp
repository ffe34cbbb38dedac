/*
 * Gathers what the computer reports into the game's facts, and answers the game's requests with
 * SDL calls or by starting the desktop's own programs. Construction collects the facts, lets the
 * overrides replace them and ends with a Refresh. Programs run without being waited for: their
 * process ids go into one list, and a later Refresh drops those that have ended. Refresh must
 * therefore keep being called while the game runs.
 */
#include "hosts/desktop/desktop_platform.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "hosts/common/device_id.h"
#include "hosts/common/folder_files.h"
#include "hosts/common/notification_icons.h"
#include "hosts/desktop/user_folders.h"
#include "hosts/native/zip_reader.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wenla {
namespace fs = std::filesystem;
namespace {

// The first variable that is set and not empty decides, in the order in which the C library ranks
// them. With LC_ALL=C and LANG=es_ES.UTF-8 the answer is "en", since LANG is not reached. A locale
// is returned whole, with its country and encoding.
std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            // "C" and "POSIX" name no language.
            return std::islower(static_cast<unsigned char>(*locale)) ? locale : "en";
        }
    }
    return "en";
}

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true; // Better to try a request than to refuse one that would work.
    }
    bool found = false;
    // An interface counts when it has an address other than its link-level one (AF_PACKET) and is
    // running. The address may be null, so it is tested first. Loopback has both flags set, so the
    // masked value differs from IFF_RUNNING alone and it does not count.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        found |= each->ifa_addr && each->ifa_addr->sa_family != AF_PACKET &&
                 (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return found;
}

} // namespace

DesktopPlatform::DesktopPlatform(PlatformStorage storage, const std::vector<KeyValue>& overrides)
    : Platform(std::move(storage)) {
    facts.Set("language", SystemLanguage());
    facts.memoryMiB = SDL_GetSystemRAM();
    facts.id = KeptDeviceId(Files());
    facts.others["processors"] = std::to_string(SDL_GetCPUCount());
    if (utsname system{}; uname(&system) == 0) {
        facts.others["os"] = Format("{} {}", system.sysname, system.release);
        facts.others["model"] = system.machine;
    }
    // These come after the computer's own facts, so that they win. Naming "online" also stops
    // Refresh from overwriting the given value a moment later.
    for (const KeyValue& fact : overrides) {
        facts.Set(fact.key, fact.value);
        watchesNetwork_ &= fact.key != "online";
    }
    // Last, because the content URL that it tests may be among the overrides.
    Refresh();
}

void DesktopPlatform::Refresh() {
    if (watchesNetwork_) {
        facts.online = IsLoopbackUrl(facts.contentUrl) || HasNetwork();
    }
    // With WNOHANG, waitpid gives 0 while the child still runs. Any other result means that it has
    // ended and is now reaped, or that there is nothing to wait for, so its id is dropped. Without
    // this, ended programs would stay behind as zombies.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

// The first word is the program, looked up in PATH, so there must be at least one. Each word
// arrives as one argument, spaces and quotes included. True means that the program started, not
// that it succeeded.
bool DesktopPlatform::StartProgram(std::vector<std::string> words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    // The argument list must end in a null pointer. The pointers lead into `words`, which must not
    // change before the spawn.
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, pointers.front(), nullptr, nullptr, pointers.data(), environ) != 0) {
        return false;
    }
    children_.push_back(child);
    return true;
}

std::vector<ArchiveEntry> DesktopPlatform::ReadZip(std::string_view archive, const ArchiveLimits& limits) {
    return ReadZipArchive(archive, limits);
}

bool DesktopPlatform::ShowNotification(const Notification& notification) {
    std::vector<std::string> words{"notify-send", "--app-name=Wenla"};
    if (const std::optional<std::string> icon = IconFile(notification.largeIcon)) {
        words.push_back("--icon=" + *icon);
    }
    // The "--" ends the options, so a title such as "-50%" is read as text.
    words.insert(words.end(), {"--", notification.title, notification.text});
    return StartProgram(std::move(words));
}

// The notification service reads the picture from a file, so it is written into the data folder once a run.
std::optional<std::string> DesktopPlatform::IconFile(const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    const std::string file = "reminders/" + name + ".png";
    if (!Contains(iconFiles_, name)) {
        const std::optional<std::string> png = NotificationIconPng(name);
        if (!png || !Files().Write(file, *png)) {
            return std::nullopt;
        }
        // Noted once the file is written, so a picture that failed is tried again next time.
        iconFiles_.push_back(name);
    }
    return Files().FullPath(file);
}

bool DesktopPlatform::OpenLink(const std::string& url) {
    // A phone's store schemes mean nothing here, though xdg-open would start all the same.
    return (url.starts_with("http") || url.starts_with("mailto:")) && StartProgram({"xdg-open", url});
}

bool DesktopPlatform::CopyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool DesktopPlatform::OpenWifiSettings() {
    // Tries GNOME's settings, then KDE's, then the network manager's own editor, and stops at the
    // first that starts.
    return StartProgram({"gnome-control-center", "wifi"}) ||
           StartProgram({"systemsettings", "kcm_networkmanagement"}) ||
           StartProgram({"nm-connection-editor"});
}

std::optional<std::string> DesktopPlatform::SaveToGallery(const std::string& name, std::string_view bytes) {
    try {
        const fs::path wanted = UserPicturesFolder() / name;
        fs::path file = wanted;
        // Finds a free name rather than replace a picture: look.png, then look (2).png, then look
        // (3).png. Each try is built from `wanted`, so the numbers do not pile up in the name.
        for (int number = 2; fs::exists(file); ++number) {
            file.replace_filename(
                Format("{} ({}){}", wanted.stem().string(), number, wanted.extension().string()));
        }
        WriteWholeFile(file, bytes);
        return file.string();
    } catch (const std::system_error& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

void DesktopPlatform::SetFrameRate(int framesPerSecond) {
    // Zero or less asks for the default, 60.
    frameRate_ = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void DesktopPlatform::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace wenla
