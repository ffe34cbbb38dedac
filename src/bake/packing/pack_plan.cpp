/*
 * Reads packs.yaml into packs and claims, where a claim may name a folder, a file or a section of
 * a file, and may use wildcards. ReadEntry gathers the settings of a pack, adds it, then expands
 * its patterns against the source paths and claims what they match. PackOf climbs from a path
 * through its holders to the nearest claim. Claims and needs refer to packs by index, so the list
 * may only grow at its end.
 */
#include "bake/packing/pack_plan.h"

#include "bake/bake_step.h"
#include "bake/yaml.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <fnmatch.h>

#include <algorithm>
#include <set>

namespace wenla {
namespace {

/// The folder of a file, or the file of a section; empty at the top.
std::string_view HolderOf(std::string_view path) {
    const std::size_t end = path.find_last_of("/#");
    return path.substr(0, end == path.npos ? 0 : end);
}

/// The folders, files and sections that a path with wildcards stands for.
std::set<std::string> Matches(const std::string& pattern, const std::vector<std::string>& sourcePaths) {
    std::set<std::string> matches;
    for (const std::string& source : sourcePaths) {
        std::string outermost;
        for (std::string path = source; !path.empty(); path.resize(HolderOf(path).size())) {
            if (fnmatch(pattern.c_str(), path.c_str(), FNM_PATHNAME) == 0) {
                outermost = path;
            }
        }
        if (!outermost.empty()) {
            matches.insert(outermost);
        }
    }
    return matches;
}

// Matches something inside each subfolder and takes its holder, so that a file directly in the
// folder is not mistaken for one. For `ui`, the source `ui/shop/b.png` gives `ui/shop`, while
// `ui/a.png` gives nothing.
std::set<std::string> SubfoldersOf(const std::string& folder, const std::vector<std::string>& sourcePaths) {
    std::set<std::string> subfolders;
    for (const std::string& inside : Matches(folder + "/*/*", sourcePaths)) {
        subfolders.emplace(HolderOf(inside));
    }
    return subfolders;
}

} // namespace

PackPlan::PackPlan(std::string_view yaml, const std::vector<std::string>& sourcePaths,
                   std::vector<std::string>& errors) {
    // Must come first, so that the core pack has the index kCore. It also makes `core` a taken
    // name and one that `needs` can refer to.
    packs_.emplace_back().name = "core";
    BakeOutput report{std::string(kFileName)};
    report.Attempt(1, [&] {
        const Value plan = ParseYaml(yaml, kFileName);
        if (!plan.IsNull()) {
            for (const Value::Member& entry : plan.Members()) {
                report.Attempt(1, [&] { ReadEntry(entry, sourcePaths); });
            }
        }
    });
    errors.insert(errors.end(), report.errors.begin(), report.errors.end());
}

void PackPlan::ReadEntry(const Value::Member& entry, const std::vector<std::string>& sourcePaths) {
    ContentPack pack;
    pack.name = entry.key;
    bool packPerFolder = false;
    for (const auto& [key, value] : entry.value.Members()) {
        if (key == "remote") {
            pack.remote = value.AsBool();
        } else if (key == "packPerFolder") {
            packPerFolder = value.AsBool();
        } else if (key == "labels") {
            for (const Value& label : value.Items()) {
                pack.labels.push_back(label.AsText());
            }
        } else if (key == "needs") {
            for (const Value& name : value.Items()) {
                // The pack being read is not in the list yet, so it cannot name itself, and stated
                // needs cannot form a circle.
                pack.needs.push_back(EarlierPack(name));
            }
        } else if (key != "paths") {
            value.Fail(Format("a pack has no setting '{}'{}", key,
                              Suggestion(key, {"paths", "labels", "needs", "remote", "packPerFolder"})));
        }
    }

    // Checked after the loop, because `needs` may stand before `remote` in the file.
    if (!pack.remote && !pack.needs.empty()) {
        entry.value.At("needs").Fail("only a remote pack can need others");
    }

    const std::size_t index = AddPack(pack, entry.value);
    for (const Value& item : entry.value.At("paths").Items()) {
        const std::set<std::string> paths = Matches(item.AsText(), sourcePaths);
        if (paths.empty()) {
            item.Fail(Format("there is no file, folder or atlas '{}'", item.AsText()));
        }
        // One pattern may claim many paths for the same pack. With packPerFolder, two of them that
        // both have a subfolder `icons` would lead to the same pack name, which AddPack refuses.
        for (const std::string& path : paths) {
            Claim(path, index, item);
            for (const std::string& folder :
                 packPerFolder ? SubfoldersOf(path, sourcePaths) : std::set<std::string>()) {
                // The copy takes over the remote setting, needs and labels. For the pack `art` on
                // the path `ui`, the folder `ui/shop` becomes `art_shop`; the +1 skips the slash.
                ContentPack own = pack;
                own.name += "_" + folder.substr(path.size() + 1);
                own.labels.push_back(folder);
                Claim(folder, AddPack(std::move(own), item), item);
            }
        }
    }
}

std::size_t PackPlan::EarlierPack(const Value& name) const {
    for (std::size_t i = 0; i < packs_.size(); ++i) {
        if (packs_[i].name == name.AsText()) {
            return i;
        }
    }
    name.Fail(Format("there is no pack '{}' above this one", name.AsText()));
}

std::size_t PackPlan::AddPack(ContentPack pack, const Value& where) {
    if (!ContentIndex::IsPackName(pack.name)) {
        where.Fail(Format("the pack name '{}' is not snake_case", pack.name));
    }
    if (std::any_of(packs_.begin(), packs_.end(),
                    [&](const ContentPack& other) { return other.name == pack.name; })) {
        where.Fail(Format("there is a pack '{}' already", pack.name));
    }
    packs_.push_back(std::move(pack));
    return packs_.size() - 1;
}

void PackPlan::Claim(const std::string& path, std::size_t pack, const Value& where) {
    // A path matched by two patterns, even of one pack, fails here, and the first claim stands.
    // Claims on a holder and on something inside it do not clash.
    if (const auto [earlier, isNew] = claims_.emplace(path, pack); !isNew) {
        where.Fail(Format("'{}' is in the pack '{}' already", path, packs_[earlier->second].name));
    }
}

std::size_t PackPlan::PackOf(std::string_view path) const {
    // For `ui/a.png#icon` this tries the section, then `ui/a.png`, then `ui`. An empty path ends
    // the climb and falls to the core pack.
    for (; !path.empty(); path = HolderOf(path)) {
        if (const auto claim = claims_.find(path); claim != claims_.end()) {
            return claim->second;
        }
    }
    return kCore;
}

} // namespace wenla
