/*
 * `CheckData` calls `MigrateData` for each version after the stored one, up to `LastVersion`.
 */
#include "shell/save/data_migration_utility.h"

#include "engine/core/maths.h"
#include "engine/device/device.h"
#include "shell/save/prefs.h"

namespace wenla {

namespace {

constexpr std::string_view kVersionKey = "DataVersion";
constexpr int kFreshInstall = -1;

} // namespace

int DataMigrationUtility::DataVersion() {
    return Device::Settings().GetInt(kVersionKey, kFreshInstall);
}

void DataMigrationUtility::SetDataVersion(int version) {
    Device::Settings().SetInt(kVersionKey, version);
}

void DataMigrationUtility::CheckData() {
    // Counts by itself instead of rereading the stored version, so step 1, which stores nothing,
    // does not hold it up: a stored 0 runs steps 1 and 2, a stored 2 runs none.
    for (int version = Max(DataVersion(), kFreshInstall); version < LastVersion; ++version) {
        MigrateData(version + 1);
    }
}

void DataMigrationUtility::MigrateData(int toVersion) {
    switch (toVersion) {
    case 0:
        SetDataVersion(toVersion);
        break;
    case 2:
        SetDataVersion(toVersion);
        MigrateQuestPrefs();
        break;
    default: // Version 1 changed nothing that is stored.
        break;
    }
}

void DataMigrationUtility::MigrateQuestPrefs() {
    // Equals what an absent value reads as.
    Prefs::SetDayQuestGetted(0);
}

} // namespace wenla
