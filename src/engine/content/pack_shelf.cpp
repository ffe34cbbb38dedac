/*
 * Tracks which packs are on the device, with one slot per pack in the order given, so a pack's
 * number is its slot. Built-in packs count as present from the start; others are checked by hash
 * when first asked about, and `Fetch` and `Update` bring in absent ones. A slot holds its transfer
 * only weakly, so those who wait for it decide how long it lives. A finished download is hashed
 * before it is written and marked as here.
 */
#include "engine/content/pack_shelf.h"

#include "engine/content/content_hash.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/device/http.h"

#include <algorithm>

namespace wenla {
namespace {

constexpr const char* kDownloadFolder = "packs";

std::string DownloadedName(const ContentPack& pack) {
    return std::string(kDownloadFolder) + "/" + pack.FileName();
}

} // namespace

PackShelf::PackShelf(const std::vector<ContentPack>& packs, const DataFiles& builtIn, std::string contentUrl)
    : builtIn_(builtIn), contentUrl_(std::move(contentUrl)) {
    for (const ContentPack& pack : packs) {
        // Without a content address there is nowhere to download from, so even remote packs count
        // as built in.
        const bool isBuiltIn = !pack.remote || contentUrl_.empty();
        slots_.push_back({pack, isBuiltIn, isBuiltIn ? Presence::Here : Presence::Unchecked, {}});
    }
    if (!contentUrl_.empty()) {
        contentUrl_ += contentUrl_.back() == '/' ? "" : "/";
        DiscardPacksOfOtherVersions();
    }
}

void PackShelf::DiscardPacksOfOtherVersions() {
    for (const std::string& name : Device::Files().List(kDownloadFolder)) {
        // The name contains the hash, so a pack whose content has changed no longer matches its
        // old file.
        const auto isIt = [&](const Slot& slot) { return DownloadedName(slot.pack) == name; };
        if (std::none_of(slots_.begin(), slots_.end(), isIt)) {
            Device::Files().Remove(name);
        }
    }
}

// Reads and hashes the whole file of a downloaded pack on the first call, then answers from
// `presence` until `Discard` or a failed read sets it back to unchecked.
bool PackShelf::IsLocal(std::size_t pack) {
    Slot& slot = slots_.at(pack);
    if (slot.presence == Presence::Unchecked) {
        // A download of an earlier run may have been damaged since; then it is simply fetched again.
        const std::optional<std::string> bytes = Device::Files().Read(DownloadedName(slot.pack));
        slot.presence = bytes && ContentHash(*bytes) == slot.pack.hash ? Presence::Here : Presence::Absent;
    }
    return slot.presence == Presence::Here;
}

std::optional<std::string> PackShelf::Read(const ContentEntry& entry) {
    if (!IsLocal(entry.pack)) {
        return std::nullopt;
    }
    Slot& slot = slots_[entry.pack];
    if (slot.builtIn) {
        return builtIn_.ReadRange(slot.pack.FileName(), entry.offset, entry.size);
    }
    std::optional<std::string> bytes =
        Device::Files().ReadRange(DownloadedName(slot.pack), entry.offset, entry.size);
    if (!bytes) {
        // The file may have gone or changed since the check, so the next `IsLocal` hashes it
        // again.
        slot.presence = Presence::Unchecked;
    }
    return bytes;
}

std::shared_ptr<const PackTransfer> PackShelf::Fetch(std::size_t pack) {
    Slot& slot = slots_.at(pack);
    std::shared_ptr<PackTransfer> transfer = slot.transfer.lock();
    if (!transfer) {
        transfer = std::make_shared<PackTransfer>();
        transfer->size = slot.pack.size;
        transfer->request = Device::Http().Get(contentUrl_ + slot.pack.FileName(), {}, slot.pack.size);
        slot.transfer = transfer;
    }
    return transfer;
}

void PackShelf::Discard(std::size_t pack) {
    Slot& slot = slots_.at(pack);
    if (!slot.builtIn) {
        Device::Files().Remove(DownloadedName(slot.pack));
        slot.presence = Presence::Unchecked;
    }
}

void PackShelf::Update() {
    for (Slot& slot : slots_) {
        const std::shared_ptr<PackTransfer> transfer = slot.transfer.lock();
        if (!transfer) {
            continue;
        }
        const HttpRequest& request = *transfer->request;
        transfer->received = request.BytesReceived();
        if (request.IsDone()) {
            // A pack that is longer than it should be is as damaged as one whose bytes differ.
            const std::string failure = request.Error() == kHttpTooLong ? kWrongHash : request.Error();
            transfer->error = request.Succeeded() ? Keep(slot, request) : failure;
            transfer->done = true;
            // Only after `Keep`, since `request` refers to what is let go here. The slot forgets
            // the transfer so that a later `Fetch` starts anew instead of joining a finished one;
            // the waiting jobs still hold it and see `done`.
            transfer->request.reset();
            slot.transfer.reset();
        }
    }
}

std::string PackShelf::Keep(Slot& slot, const HttpRequest& answer) {
    if (ContentHash(answer.Body()) != slot.pack.hash) {
        return kWrongHash;
    }
    if (!Device::Files().Write(DownloadedName(slot.pack), answer.Body())) {
        // Only a device without room may be told that it has none.
        const std::optional<std::int64_t> room = Device::Files().FreeSpace();
        // With 80 MB free, a 50 MB pack that was not written gives `kCannotKeep`; with 20 MB free
        // it gives `kCannotStore`.
        const bool hadRoom = room && *room >= static_cast<std::int64_t>(answer.Body().size());
        return hadRoom ? kCannotKeep : kCannotStore;
    }
    slot.presence = Presence::Here;
    return {};
}

} // namespace wenla
