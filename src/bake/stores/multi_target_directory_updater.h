/// Before a build for one store, puts that store's own files into a shared folder of the project.
#pragma once

#include "frame/config/store_id.h"

#include <filesystem>
#include <string>
#include <vector>

namespace wenla {

/// Its folders are project paths, which begin with "Assets". A failure throws, and stops where it is.
class AMultiTargetDirectoryUpdater {
public:
    struct CheckRule {
        StoreId storeId = StoreId::DEFAULT;
        /// Relative to the store's folder.
        std::vector<std::string> fileNames;
        bool stopIfNotExist = false;
    };

    /// Files of the destination whose names contain one of these are thrown away.
    std::vector<std::string> garbadageFileNamesTemplates = {".DS_Store", ".meta"};

    explicit AMultiTargetDirectoryUpdater(std::filesystem::path project) : project_(std::move(project)) {}
    virtual ~AMultiTargetDirectoryUpdater() = default;

    void UpdateContentForTarget(StoreId storeId) const;
    /// Makes the folders, and rescues the rules' files that exist only in the destination.
    void CheckOnValid(StoreId storeId) const;
    /// Removes every store's files, and leaves all others.
    void ClearTargetFilesFromDestination() const;

protected:
    virtual std::string DirDst() const = 0;
    /// Holds a folder for each store.
    virtual std::string DirSrcPlatformRoot() const = 0;
    virtual std::vector<CheckRule> CheckRules() const = 0;

private:
    std::string StoreDir(StoreId store) const;
    void CreateDir(const std::string& projectPath) const;
    void RescueFiles(const CheckRule& rule) const;
    void RequireFiles(const CheckRule& rule) const;

    std::filesystem::path project_;
};

} // namespace wenla
