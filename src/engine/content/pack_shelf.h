/// The packs themselves: which are on the device, reading from them, and fetching the others.
#pragma once

#include "engine/content/content_index.h"

#include <memory>
#include <optional>

namespace wenla {

class DataFiles;
class HttpRequest;

/// One pack on its way. All who want the pack share it; when the last lets go, it is cancelled.
struct PackTransfer {
    std::int64_t size = 0;
    std::int64_t received = 0;
    bool done = false;
    /// Empty unless it failed.
    std::string error;
    std::shared_ptr<HttpRequest> request;
};

class PackShelf {
public:
    /// The game's windows tell this failure from the others by its text.
    static constexpr const char* kCannotStore = "Unable to write data";
    /// A pack that could not be kept although the device has room for it: the folder may not be written.
    static constexpr const char* kCannotKeep = "The pack could not be kept in the data folder";
    static constexpr const char* kWrongHash = "The downloaded content is damaged";

    /// With an empty `contentUrl` every pack is looked for in `builtIn`. Otherwise the remote ones come
    /// from that address and are kept in the device's data folder.
    PackShelf(const std::vector<ContentPack>& packs, const DataFiles& builtIn, std::string contentUrl);

    bool IsLocal(std::size_t pack);
    /// None when its pack is not on the device, or cannot be read.
    std::optional<std::string> Read(const ContentEntry& entry);

    /// For a pack that is not local. Joins the transfer that is already running, if there is one.
    std::shared_ptr<const PackTransfer> Fetch(std::size_t pack);
    /// Removes a downloaded pack from the device.
    void Discard(std::size_t pack);
    /// Moves the transfers on; once a frame.
    void Update();

private:
    enum class Presence { Unchecked, Here, Absent };

    struct Slot {
        ContentPack pack;
        bool builtIn = false;
        Presence presence = Presence::Unchecked;
        std::weak_ptr<PackTransfer> transfer;
    };

    void DiscardPacksOfOtherVersions();
    /// Gives the error, or the empty text once the pack is kept.
    std::string Keep(Slot& slot, const HttpRequest& answer);

    std::vector<Slot> slots_;
    const DataFiles& builtIn_;
    std::string contentUrl_;
};

} // namespace wenla
