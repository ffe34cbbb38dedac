/*
 * Keeps one destination folder filled with the files of the store being built, with the stores'
 * own folders as the masters. An update creates missing folders, moves stray files home, checks
 * the chosen store's rules, clears the destination of store files and then copies the chosen
 * store's tree. Rescue has to come before clearing: a file with no counterpart in a store's folder
 * would not be recognised as a store's, and could stay for another store's build.
 */
#include "bake/stores/multi_target_directory_updater.h"

#include "engine/core/format.h"
#include "engine/core/lists.h"
#include "engine/core/text_tools.h"
#include "frame/util/string_xts.h"

#include <algorithm>

namespace wenla {

namespace {

namespace fs = std::filesystem;

// `DEFAULT` is left out, so no folder is made for it and none is cleared on its behalf.
std::vector<StoreId> Stores() {
    std::vector<StoreId> stores = EnumValues<StoreId>();
    std::erase(stores, StoreId::DEFAULT);
    return stores;
}

/// Everything below `folder`, each folder before what it holds.
std::vector<fs::path> Below(const fs::path& folder) {
    // The listing is complete before the caller starts deleting, so removals cannot disturb the
    // iteration. A missing folder counts as empty.
    return fs::exists(folder) ? std::vector<fs::path>(fs::recursive_directory_iterator(folder), {})
                              : std::vector<fs::path>();
}

} // namespace

std::string AMultiTargetDirectoryUpdater::StoreDir(StoreId store) const {
    return Format("{}/{}", DirSrcPlatformRoot(), store);
}

void AMultiTargetDirectoryUpdater::UpdateContentForTarget(StoreId storeId) const {
    CheckOnValid(storeId);
    ClearTargetFilesFromDestination();
    const fs::path source = project_ / StoreDir(storeId);
    if (!fs::is_directory(source)) {
        throw std::runtime_error("Source directory not found: " + source.string());
    }
    // Without an overwrite option this throws on a file that already exists, so a repeated update
    // depends on the clearing above.
    fs::copy(source, project_ / DirDst(), fs::copy_options::recursive);
}

void AMultiTargetDirectoryUpdater::CreateDir(const std::string& projectPath) const {
    const std::vector<std::string> parts = Split(projectPath, '/');
    // Accepts "Assets/Stores", but refuses "Assets" alone, "Other/Stores" and "Assets/../Stores".
    if (parts.size() < 2 || parts.front() != "Assets" || Contains(parts, "..")) {
        throw std::runtime_error(Format(
            "Yu try to create dir with strange path '{}'! Must have one sub dir and begins from 'Assets'!",
            projectPath));
    }
    fs::create_directories(project_ / projectPath);
}

void AMultiTargetDirectoryUpdater::CheckOnValid(StoreId storeId) const {
    CreateDir(DirDst());
    for (const StoreId store : Stores()) {
        CreateDir(StoreDir(store));
    }
    // Rescue covers the rules of every store, since the strays may belong to the store built last
    // time. Only the chosen store's files are required further down.
    for (const CheckRule& rule : CheckRules()) {
        RescueFiles(rule);
    }
    // The folders of the listed stores were made above, so this catches an id outside that list,
    // such as `DEFAULT`, when it has no folder.
    if (!fs::is_directory(project_ / StoreDir(storeId))) {
        throw std::runtime_error(
            Format("You are not have a dir '{}'! Please create it and put service files if it needs!",
                   StoreDir(storeId)));
    }
    for (const CheckRule& rule : CheckRules()) {
        if (rule.storeId == storeId) {
            RequireFiles(rule);
        }
    }
}

void AMultiTargetDirectoryUpdater::RescueFiles(const CheckRule& rule) const {
    for (const std::string& name : rule.fileNames) {
        const fs::path home = project_ / StoreDir(rule.storeId) / name;
        const fs::path stray = project_ / DirDst() / name;
        // If both files exist, the one in the store's folder wins and the other is left for the
        // clearing.
        if (!fs::exists(home) && fs::exists(stray)) {
            fs::create_directories(home.parent_path());
            fs::rename(stray, home);
            StringXts::LogEditor(Format("file '{}' was moved into '{}' folder.", name, rule.storeId));
        }
    }
}

void AMultiTargetDirectoryUpdater::RequireFiles(const CheckRule& rule) const {
    for (const std::string& name : rule.fileNames) {
        if (fs::exists(project_ / StoreDir(rule.storeId) / name)) {
            continue;
        }
        // A rule either stops the update at its first missing file, or logs each one in red and
        // carries on.
        if (rule.stopIfNotExist) {
            throw std::runtime_error(Format("You miss '{}' it necceserily!", name));
        }
        StringXts::LogEditor(
            Format("Are you miss '{}'? Please put it into '{}'", name, StoreDir(rule.storeId)),
            *Color::Parse("red"));
    }
}

void AMultiTargetDirectoryUpdater::ClearTargetFilesFromDestination() const {
    const fs::path destination = project_ / DirDst();
    for (const StoreId store : Stores()) {
        const fs::path source = project_ / StoreDir(store);
        for (const fs::path& file : Below(source)) {
            // Maps a store's file to the same relative place in the destination:
            // `<store>/a/x.json` becomes `<destination>/a/x.json`. Folders fail the regular-file
            // test and are left to the second pass.
            if (const fs::path copy = destination / file.lexically_relative(source);
                fs::is_regular_file(copy)) {
                fs::remove(copy);
            }
        }
    }
    const std::vector<fs::path> left = Below(destination);
    // Backwards, so what a folder holds is visited before the folder. Removing a lone
    // `a/b/.DS_Store` thus empties `b`, which goes next, and then `a`.
    for (auto path = left.rbegin(); path != left.rend(); ++path) {
        const auto isInName = [&](const std::string& part) {
            return Contains(path->filename().string(), part);
        };
        // Folders go by emptiness alone and files by name alone. The destination itself is not in
        // the list, so it stays even when empty.
        if (fs::is_directory(*path) ? fs::is_empty(*path)
                                    : std::any_of(garbadageFileNamesTemplates.begin(),
                                                  garbadageFileNamesTemplates.end(), isInName)) {
            fs::remove(*path);
        }
    }
}

} // namespace wenla
