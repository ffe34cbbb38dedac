/*
 * Turns the text of packs.yaml into a list of packs and a table of claims from paths to pack
 * indices. The constructor reads the entries in order; ReadEntry adds a pack, then claims its
 * paths, and PackOf later looks for the nearest claim. Indices into the list are stored in the
 * claims, so packs may be appended but not moved or removed.
 */
#include "bake/pack_plan.h"

#include "bake/bake_step.h"
#include "bake/yaml.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"

#include <algorithm>
#include <set>

namespace wenla {
namespace {

// The added slash keeps `ui2/a.png` from counting as below `ui`.
bool IsAtOrBelow(const std::string& path, const std::string& claimed) {
    return path == claimed || path.starts_with(claimed + "/");
}

// Gives the names of the direct subfolders that hold a file at any depth. For the folder `ui` and
// the path `ui/shop/a.png` the search starts at 3, finds the slash at 7 and yields `shop`. A file
// directly in the folder has no further slash and yields nothing.
std::set<std::string> SubfoldersOf(const std::string& folder, const std::vector<std::string>& sourcePaths) {
    std::set<std::string> names;
    const std::size_t start = folder.size() + 1;
    for (const std::string& path : sourcePaths) {
        if (const std::size_t slash = path.find('/', start);
            IsAtOrBelow(path, folder) && slash != path.npos) {
            names.insert(path.substr(start, slash - start));
        }
    }
    return names;
}

} // namespace

PackPlan::PackPlan(std::string_view yaml, const std::vector<std::string>& sourcePaths,
                   std::vector<std::string>& errors) {
    // The core pack has to be first, as PackOf falls back on kCore, which is index 0.
    packs_.emplace_back().name = "core";
    BakeOutput report{std::string(kFileName)};
    report.Attempt(1, [&] {
        const Value plan = ParseYaml(yaml, kFileName);
        if (!plan.IsNull()) {
            for (const Value::Member& entry : plan.Members()) {
                // Each entry has its own attempt inside the outer one, so a mistake in one pack
                // does not hide those in the packs after it.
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
        } else if (key != "paths") {
            value.Fail(Format("a pack has no setting '{}'{}", key,
                              Suggestion(key, {"paths", "labels", "remote", "packPerFolder"})));
        }
    }

    // `pack` is passed as a copy, since the loop below still uses it as the model for the packs of
    // subfolders.
    const std::size_t index = AddPack(pack, entry.value);
    for (const Value& item : entry.value.At("paths").Items()) {
        const std::string path = item.AsText();
        if (std::none_of(sourcePaths.begin(), sourcePaths.end(),
                         [&](const std::string& source) { return IsAtOrBelow(source, path); })) {
            item.Fail(Format("there is no file or folder '{}'", path));
        }
        Claim(path, index, item);
        for (const std::string& name :
             packPerFolder ? SubfoldersOf(path, sourcePaths) : std::set<std::string>()) {
            // With the pack `ui` on the path `art/ui`, the subfolder `art/ui/shop` gets the pack
            // `ui_shop`, labelled with its path as well as the inherited labels. Files directly in
            // `art/ui` stay with `ui`.
            ContentPack own = pack;
            own.name += "_" + name;
            own.labels.push_back(path + "/" + name);
            Claim(path + "/" + name, AddPack(std::move(own), item), item);
        }
    }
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
    // emplace leaves an earlier claim in place. Only the very same path clashes; a claim on a
    // folder inside a claimed folder is allowed and wins there.
    if (const auto [earlier, isNew] = claims_.emplace(path, pack); !isNew) {
        where.Fail(Format("'{}' is in the pack '{}' already", path, packs_[earlier->second].name));
    }
}

// Tries the path, then cuts it at its last slash again and again: `ui/shop/a.png`, `ui/shop`,
// `ui`. The first claim met is therefore the nearest one.
std::size_t PackPlan::PackOf(std::string_view path) const {
    for (std::size_t end = path.size(); end != path.npos; end = path.rfind('/')) {
        path = path.substr(0, end);
        if (const auto claim = claims_.find(path); claim != claims_.end()) {
            return claim->second;
        }
    }
    return kCore;
}

} // namespace wenla
