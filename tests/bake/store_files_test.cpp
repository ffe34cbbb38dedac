/*
 * Puts one store's files into the plugins folder of a temporary project and checks what is moved,
 * copied, removed or refused. Updater answers the base class's questions about folders and rules,
 * and its destination can be changed to try bad paths.
 */
#include "bake/stores/multi_target_directory_updater.h"
#include "hosts/common/folder_files.h"
#include "hosts/native/folders.h"

#include <gmock/gmock.h>

namespace wenla {
namespace {

struct Updater final : AMultiTargetDirectoryUpdater {
    using AMultiTargetDirectoryUpdater::AMultiTargetDirectoryUpdater;

    std::string destination = "Assets/Plugins";

    std::string DirDst() const override { return destination; }
    std::string DirSrcPlatformRoot() const override { return "Assets/Stores"; }
    std::vector<CheckRule> CheckRules() const override {
        return {{StoreId::STORE_HUAWEI, {"keys.json"}, true}, {StoreId::STORE_AMAZON, {"licence"}, true}};
    }
};

TEST(StoreFilesTest, OneStoresFilesReplaceAnothersAndNoneIsLost) {
    const TemporaryFolder project;
    FolderFiles files(project.Path());
    for (const char* name :
         {"Plugins/keys.json", "Plugins/own", "Plugins/old/x.meta", "Stores/STORE_GOOGLEPLAY/lib/a"}) {
        files.Write(std::string("Assets/") + name, "x");
    }
    Updater updater(project.Path());
    updater.UpdateContentForTarget(StoreId::STORE_GOOGLEPLAY);
    // A repeat for the same store must leave the result as it was.
    updater.UpdateContentForTarget(StoreId::STORE_GOOGLEPLAY);

    // The keys.json in Plugins goes back to the Huawei folder whose rule names it, own stays
    // because no rule names it, and Google Play's file is copied, not moved.
    EXPECT_THAT(files.List("Assets"), testing::ElementsAre("Assets/Plugins/lib/a", "Assets/Plugins/own",
                                                           "Assets/Stores/STORE_GOOGLEPLAY/lib/a",
                                                           "Assets/Stores/STORE_HUAWEI/keys.json"));
    EXPECT_FALSE(std::filesystem::exists(project.Path() / "Assets/Plugins/old"));
    EXPECT_THROW(updater.UpdateContentForTarget(StoreId::STORE_AMAZON), std::runtime_error);
    // The same store was accepted above, so here the destination is what gets refused.
    for (const char* strange : {"Assets", "Other/Plugins", "Assets/../.."}) {
        updater.destination = strange;
        EXPECT_THROW(updater.CheckOnValid(StoreId::STORE_GOOGLEPLAY), std::runtime_error) << strange;
    }
}

} // namespace
} // namespace wenla
