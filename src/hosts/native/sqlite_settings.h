/// Keeps the stored settings in `settings.db` in the data folder, and survives its damage.
#pragma once

#include "engine/device/settings_store.h"
#include "hosts/native/folder_lock.h"
#include "hosts/native/sqlite_database.h"

namespace wenla {

/// Each good launch leaves a copy, `settings.good.db`. A damaged store is kept as
/// `settings.damaged-N.db`, and the game goes on from that copy. A store that cannot be opened at all, or a
/// damaged one whose copy cannot be read, is never written over: the game goes on in memory, from the copy
/// when it can, and keeps nothing until the folder is mended.
class SqliteSettings final : public SettingsBackend {
public:
    /// What a commit outlasts. Waiting for the disk is only worth it for a player's save.
    enum class Survives { Crash, PowerCut };

    /// Throws `FolderTaken` when another instance has the folder.
    SqliteSettings(const std::filesystem::path& folder, Survives survives);

    SettingValues Load() override;
    void Store(const SettingValues& all, const SettingKeys& changed) override;
    std::string UnusableFolder() const override;
    std::string Folder() const override { return folder_.string(); }

private:
    SqliteDatabase Open(const std::filesystem::path& file, SqliteDatabase::Mode mode) const;
    SettingValues Recover(const SqliteError& damage);
    /// None when there is no copy, or one found damaged, which a new one may replace. Throws when it is
    /// there but could not be read.
    std::optional<SettingValues> ReadGoodCopy(SqliteDatabase::Mode mode) const;
    /// Writes nothing from now on.
    SettingValues GoOnInMemory(const std::string& why, bool fromGoodCopy);
    void SetDamagedStoreAside();
    /// Puts a new store in the place of a missing or damaged one.
    void StartAfresh(const SettingValues& all);
    void WriteWholeStore(const std::filesystem::path& file, const SettingValues& all) const;

    std::filesystem::path folder_;
    std::filesystem::path storeFile_;
    std::filesystem::path goodCopyFile_;
    Survives survives_;
    /// None when the folder could not be opened, and `unopenedFolder_` says why.
    std::optional<FolderLock> lock_;
    std::string unopenedFolder_;
    /// None while there is no sound store on disk, and after a failed write.
    std::optional<SqliteDatabase> store_;
    bool soundOnDisk_ = false;
    bool mustSetAside_ = false;
    bool inMemory_ = false;
};

} // namespace wenla
