/*
 * Serves documents and files out of the content packs. The catalogue, read once at construction,
 * tells which pack holds an id, address or label, and the shelf supplies the bytes. A document is
 * decoded when first asked for and kept until the next Update, so a pointer from Document must not
 * be held beyond that. Lookups of ids, addresses and labels need the catalogue alone, while
 * reading a document or a file can also come back empty because of the shelf.
 */
#include "engine/content/pack_store.h"

#include "engine/content/byte_stream.h"
#include "engine/content/value_codec.h"
#include "engine/core/format.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"

#include <algorithm>

namespace wenla {
namespace {

ContentIndex ReadIndex(const DataFiles& builtIn) {
    const std::string path = builtIn.FullPath(ContentIndex::kFileName);
    const std::optional<std::string> bytes = builtIn.Read(ContentIndex::kFileName);
    if (!bytes) {
        throw std::runtime_error(Format("The game's content is missing: there is no {}", path));
    }
    try {
        return ContentIndex::Decode(*bytes);
    } catch (const DamagedData& error) {
        // Decode sees only the bytes, so the path is added here. The type stays DamagedData, which
        // lets a caller tell damage from absence.
        throw DamagedData(Format("The game's content cannot be read from {}: {}", path, error.what()));
    }
}

} // namespace

PackStore::PackStore() : PackStore(Device::BuiltInFiles(), Device::Facts().contentUrl) {}

// The member order matters: index_ is declared before shelf_, so its packs are filled by the time
// the shelf is built from them.
PackStore::PackStore(const DataFiles& builtIn, std::string contentUrl)
    : index_(ReadIndex(builtIn)), shelf_(index_.packs, builtIn, std::move(contentUrl)) {}

std::optional<std::string> PackStore::IdOf(std::string_view key) const {
    const auto* document = index_.FindDocument(key);
    return document ? std::optional(document->first) : std::nullopt;
}

// Null means an unknown id, a needed pack that is not local, or a shelf that gave no bytes. None
// of these is remembered, so a later call may succeed.
const Value* PackStore::Document(std::string_view id) {
    if (const auto known = decoded_.find(id); known != decoded_.end()) {
        return &known->second;
    }
    const auto entry = index_.documents.find(id);
    if (entry == index_.documents.end()) {
        return nullptr;
    }
    // Half a scene is of no use: it counts as here only with all that it refers to.
    const std::vector<std::size_t>& needs = index_.packs[entry->second.pack].needs;
    if (!std::all_of(needs.begin(), needs.end(), [&](std::size_t pack) { return shelf_.IsLocal(pack); })) {
        return nullptr;
    }
    const std::optional<std::string> bytes = shelf_.Read(entry->second);
    if (!bytes) {
        return nullptr;
    }
    try {
        // Decoding finishes before anything is inserted, so a damaged document leaves no entry
        // behind and throws again when next asked for.
        return &decoded_.emplace(id, DecodeValue(*bytes)).first->second;
    } catch (const DamagedData& error) {
        throw DamagedData(Format("'{}' cannot be read from its pack: {}", id, error.what()));
    }
}

std::optional<Bytes> PackStore::File(std::string_view name) {
    const auto entry = index_.files.find(name);
    const std::optional<std::string> bytes =
        entry == index_.files.end() ? std::nullopt : shelf_.Read(entry->second);
    return bytes ? std::optional(Bytes(bytes->begin(), bytes->end())) : std::nullopt;
}

std::vector<std::string> PackStore::Addresses(std::string_view prefix) const {
    std::vector<std::string> addresses;
    // Sorted keys with a common prefix stand side by side, so the walk begins at the first key not
    // below the prefix and stops at the first without it. An empty prefix gives every address.
    for (auto next = index_.addresses.lower_bound(prefix);
         next != index_.addresses.end() && next->first.starts_with(prefix); ++next) {
        addresses.push_back(next->first);
    }
    return addresses;
}

// Labelled packs come first, then the document's own. A pack is listed twice if the key is both
// its label and a document inside it.
std::vector<std::size_t> PackStore::PacksOf(std::string_view key) const {
    std::vector<std::size_t> packs = PacksLabelled(key);
    if (const auto* document = index_.FindDocument(key)) {
        packs.push_back(document->second.pack);
    }
    return packs;
}

std::vector<std::size_t> PackStore::PacksLabelled(std::string_view label) const {
    std::vector<std::size_t> packs;
    for (std::size_t pack = 0; pack < index_.packs.size(); ++pack) {
        const std::vector<std::string>& labels = index_.packs[pack].labels;
        if (std::find(labels.begin(), labels.end(), label) != labels.end()) {
            packs.push_back(pack);
        }
    }
    return packs;
}

void PackStore::Update() {
    decoded_.clear();
    shelf_.Update();
}

} // namespace wenla
