/*
 * Joins the baked sources into one run of bytes per pack and an index that says where each piece
 * lies. The constructor first adds all sources, then checks addresses against ids, and last hashes
 * the packs, since each step relies on the one before being complete. Mistakes are collected and
 * the work goes on. Write puts the packs on disk, then the index, and then clears out packs that
 * are no longer current.
 */
#include "bake/packing/pack_set.h"

#include "bake/file_io.h"
#include "bake/packing/pack_plan.h"
#include "engine/content/content_hash.h"
#include "engine/core/format.h"

#include <set>

namespace wenla {
namespace fs = std::filesystem;
namespace {

/// An unchanged file keeps its date, so that nothing built from it is built again.
void WriteIfChanged(const fs::path& path, const std::string& bytes) {
    if (!FileHolds(path, bytes)) {
        ReplaceFile(path, bytes);
    }
}

} // namespace

PackSet::PackSet(const PackPlan& plan, const std::vector<BakedSource>& sources,
                 std::vector<std::string>& errors)
    : packBytes(plan.Packs().size()), shares(plan.Packs().size()) {
    index.packs = plan.Packs();
    // Room that is never touched costs nothing, while growing step by step copies every pack many times.
    constexpr std::size_t kUsualLargestPack = 32 << 20;
    for (std::string& bytes : packBytes) {
        bytes.reserve(kUsualLargestPack);
    }
    for (const BakedSource& source : sources) {
        Add(source, plan, errors);
    }
    // Done once all sources are in, because an id may be declared after the address that equals
    // it. A document whose address is its own id is fine.
    for (const auto& [address, id] : index.addresses) {
        if (const auto hidden = declaredAt.find(address); hidden != declaredAt.end() && address != id) {
            const std::string message =
                Format("the address '{}' is the id of {}", address, hidden->second.ToText());
            errors.emplace_back(ContentError(declaredAt.at(id), message).what());
        }
    }
    for (std::size_t i = 0; i < packBytes.size(); ++i) {
        ContentPack& pack = index.packs[i];
        pack.hash = ContentHash(packBytes[i]);
        pack.size = static_cast<std::int64_t>(packBytes[i].size());
        // A remote pack that ended up empty is made built-in, so there is nothing to download for
        // it and Write puts it in the main folder.
        pack.remote = pack.remote && pack.size > 0;
    }
}

void PackSet::Add(const BakedSource& source, const PackPlan& plan, std::vector<std::string>& errors) {
    const auto packOf = [&](const std::string& section) {
        return source.alwaysBuiltIn ? PackPlan::kCore : plan.PackOf(source.PathOf(section));
    };
    // The empty section stands for the file itself; its documents and files may go to other packs
    // by their own sections.
    packOfSource[source.path] = packOf({});
    for (const BakedSource::Document& document : source.documents) {
        const Origin origin(source.path, document.line);
        const auto reportTaken = [&](std::string_view what, const std::string& name,
                                     const std::string& byId) {
            const std::string by = declaredAt.at(byId).ToText();
            errors.emplace_back(
                ContentError(origin, Format("the {} '{}' is taken by {}", what, name, by)).what());
        };
        // The first document with an id keeps it. The later one is skipped whole: its bytes are
        // not appended and its address is not registered.
        if (!declaredAt.emplace(document.id, origin).second) {
            reportTaken("id", document.id, document.id);
            continue;
        }
        index.documents[document.id] = Append(packOf(document.section), source, document.bytes);
        if (!document.address.empty() && !index.addresses.emplace(document.address, document.id).second) {
            reportTaken("address", document.address, index.addresses.at(document.address));
        }
    }
    for (const BakeOutput::File& file : source.files) {
        if (!index.files.emplace(file.name, Append(packOf(file.section), source, file.bytes)).second) {
            const std::string message = Format("another source makes a file '{}' too", file.name);
            errors.emplace_back(ContentError(Origin(source.path, 1), message).what());
        }
    }
}

ContentEntry PackSet::Append(std::size_t pack, const BakedSource& source, std::string_view bytes) {
    // The offset is taken before the bytes are added. In a pack of 100 bytes, a piece of 40 gets
    // the offset 100 and the next one starts at 140.
    const auto offset = static_cast<std::int64_t>(packBytes[pack].size());
    packBytes[pack] += bytes;
    shares[pack][source.path] += bytes.size();
    return {pack, offset, static_cast<std::int64_t>(bytes.size())};
}

void PackSet::Write(const fs::path& folder, const fs::path& remoteFolder) const {
    std::set<fs::path> current;
    for (std::size_t i = 0; i < packBytes.size(); ++i) {
        const fs::path path = (index.packs[i].remote ? remoteFolder : folder) / index.packs[i].FileName();
        WriteIfChanged(path, packBytes[i]);
        // canonical needs an existing file, so it comes after the write. It resolves links and
        // relative parts, which lets the comparison below work on paths spelled differently.
        current.insert(fs::canonical(path));
    }
    WriteIfChanged(folder / ContentIndex::kFileName, index.Encode());

    // `current` covers both folders, so when they are the same neither pass removes the other's
    // packs. A pack that has moved between them loses its old copy.
    for (const fs::path& place : {folder, remoteFolder}) {
        // If no pack went to this folder it may not exist yet, and directory_iterator would throw.
        fs::create_directories(place);
        for (const fs::directory_entry& entry : fs::directory_iterator(place)) {
            if (entry.path().extension() == ".pack" &&
                !current.contains(fs::weakly_canonical(entry.path()))) {
                fs::remove(entry.path());
            }
        }
    }
}

} // namespace wenla
