/*
 * Checks a bake that exists only in memory by loading its documents through a store over an
 * in-memory folder. While they load, the store hears of each reference between documents and
 * either records that one remote pack needs another or reports a built-in file that relies on a
 * remote one. Afterwards the recorded references are followed to their ends and written into the
 * index as each pack's needs.
 */
#include "bake/packing/pack_check.h"

#include "bake/packing/pack_set.h"
#include "engine/assets/assets.h"
#include "engine/content/pack_store.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/device/data_files.h"

#include <set>

namespace wenla {
namespace {

/// The output folder as it would be, to read only.
class UnwrittenFiles final : public DataFiles {
public:
    // The table holds views, not copies: of `index_`, which is a member for that reason, and of
    // the pack bytes. The PackSet must outlive this object and its bytes must not change
    // meanwhile.
    explicit UnwrittenFiles(const PackSet& packs) : index_(packs.index.Encode()) {
        files_[ContentIndex::kFileName] = index_;
        for (std::size_t i = 0; i < packs.packBytes.size(); ++i) {
            files_[packs.index.packs[i].FileName()] = packs.packBytes[i];
        }
    }

    std::optional<std::string> ReadRange(std::string_view name, std::int64_t offset,
                                         std::int64_t length) const override {
        // The range is tested first because the lookup below is dereferenced without a test of its
        // own.
        if (!HoldsRange(name, offset, length)) {
            return std::nullopt;
        }
        return std::string(files_.find(name)->second.substr(offset, length));
    }
    std::optional<std::int64_t> Size(std::string_view name) const override {
        const auto file = files_.find(name);
        return file == files_.end() ? std::nullopt : std::optional<std::int64_t>(file->second.size());
    }
    std::string FullPath(std::string_view name) const override { return std::string(name); }
    std::vector<std::string> List(std::string_view) const override { return {}; }
    bool Write(std::string_view, std::string_view) override { return false; }
    bool Remove(std::string_view) override { return false; }
    bool Rename(std::string_view, std::string_view) override { return false; }

private:
    std::string index_;
    ContentIndex::Table<std::string_view> files_;
};

class CheckingStore final : public PackStore {
public:
    CheckingStore(const DataFiles& files, const PackSet& packs, std::vector<std::string>& errors)
        : PackStore(files), packs_(packs), errors_(errors) {
        for (const ContentPack& pack : packs.index.packs) {
            // Starts from the needs stated in packs.yaml, so they are kept even if no document
            // bears them out. Positions match those of the index's packs.
            refersTo_.emplace_back(pack.needs.begin(), pack.needs.end());
        }
        Assets::SetStore(*this);
    }
    ~CheckingStore() override { ResetRunState(); }

    // A reference to a built-in pack, or to a document from the same source file, needs no record.
    // From a remote pack it becomes a need; from a built-in one it is an error, since the target
    // may not have been downloaded.
    void NoteDependency(const Origin& from, std::string_view id) override {
        const auto source = packs_.packOfSource.find(from.File());
        const auto* target = Index().FindDocument(id);
        if (source == packs_.packOfSource.end() || !target) {
            return;
        }
        const ContentPack& needed = Index().packs[target->second.pack];
        if (!needed.remote || packs_.declaredAt.at(target->first).File() == from.File()) {
            return;
        }
        if (Index().packs[source->second].remote) {
            refersTo_[source->second].insert(target->second.pack);
            return;
        }
        const std::string message = Format(
            "this file is built in, but '{}' is in the pack '{}', which may not be downloaded yet; name "
            "it in an Address field, or move one of the two in packs.yaml",
            id, needed.name);
        errors_.emplace_back(ContentError(from, message).what());
    }

    std::vector<std::size_t> NeedsOf(std::size_t pack) const {
        std::set<std::size_t> reached;
        Reach(pack, reached);
        // The walk starts by marking the pack itself, and references within a pack are recorded
        // too, so it has to be taken out here.
        reached.erase(pack);
        return {reached.begin(), reached.end()};
    }

private:
    void Reach(std::size_t pack, std::set<std::size_t>& reached) const {
        // Going on only from packs not seen before ends the walk when packs need each other. With
        // 1 to 2, 2 to 3 and 3 to 1, the needs of 1 come out as 2 and 3.
        if (reached.insert(pack).second) {
            for (const std::size_t next : refersTo_[pack]) {
                Reach(next, reached);
            }
        }
    }

    const PackSet& packs_;
    std::vector<std::string>& errors_;
    std::vector<std::set<std::size_t>> refersTo_;
};

/// An error that names no place, or is only logged, is laid at the document's door.
void CheckDocument(const PackSet& packs, const std::string& id, std::vector<std::string>& errors) {
    const Origin& origin = packs.declaredAt.at(id);
    const auto blame = [&](std::string_view message) {
        errors.emplace_back(ContentError(origin, message).what());
    };
    // While the document is checked, logged errors are collected and lines of other levels are
    // dropped. The sink refers to locals of this call, so the usual one must be back before it
    // returns.
    const Log::Sink usualSink = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            blame(line);
        }
    });
    for (const std::string& error : Assets::Check(id)) {
        // The text before the first colon is looked up as a source path. An error starting with
        // `ui/a.yaml:3:` is kept as it is if `ui/a.yaml` is a source; otherwise the document's
        // origin is put in front.
        if (packs.packOfSource.contains(error.substr(0, error.find(':')))) {
            errors.push_back(error);
        } else {
            blame(error);
        }
    }
    Log::SetSink(usualSink);
}

} // namespace

std::vector<std::string> CheckPacks(PackSet& packs) {
    const UnwrittenFiles files(packs);
    std::vector<std::string> errors;
    // Declared after `files`, which it reads from, so it is destroyed first and resets the run
    // state while the files still exist.
    CheckingStore store(files, packs, errors);
    for (const auto& [id, entry] : packs.index.documents) {
        CheckDocument(packs, id, errors);
    }
    for (std::size_t i = 0; i < packs.index.packs.size(); ++i) {
        // Has to wait until all documents are checked, as any of them may add a reference that
        // lengthens another pack's chain.
        packs.index.packs[i].needs = store.NeedsOf(i);
    }
    return errors;
}

} // namespace wenla
