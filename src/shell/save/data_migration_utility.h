/// Raises what an older version of the game stored to the present format, a step at a time.
#pragma once

namespace wenla {

class DataMigrationUtility {
public:
    static constexpr int LastVersion = 2;

    /// -1 on a fresh install.
    static int DataVersion();
    static void SetDataVersion(int version);

    static void CheckData();
    static void MigrateData(int toVersion);
    static void MigrateQuestPrefs();
};

} // namespace wenla
