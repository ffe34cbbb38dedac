/*
 * Checks how picture paths are cut up: a built-in picture's path becomes a resource name, and a
 * remote one splits into pack and picture. A path that cannot be split gives an empty optional.
 */
#include "shell/content/sprites/path_setting.h"
#include "support/captured_log.h"

namespace wenla {

namespace {

TEST(PathSettingTest, ABuiltInPictureIsNamedByItsPathBelowTheResourcesWithoutExtension) {
    // "Assets/Resources/" has 17 characters, so a path without it loses 16: "Assets/Sprites/D"
    // goes and "ressUP/Hat" stays. Short.png has only 9, which leaves nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Assets/Resources/ItemSprites/Hat.png", "ItemSprites/Hat"},
        {"Game/Assets/Resources/Icons/Bag.jpg", "Icons/Bag"},
        // Without the folder, its length less one goes all the same.
        {"Assets/Sprites/DressUP/Hat.png", "ressUP/Hat"},
        {"Short.png", ""},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(PathSetting::MakeImageResourcePath(path), name) << path;
    }
}

TEST(PathSettingTest, APackPathSplitsIntoItsPackAndPicture) {
    CapturedLog log;
    const std::optional<PackagePath> summer =
        AddressablePathSetting::IsPackagePath("Assets/DressUpRemote/Summer/hat.png");
    ASSERT_TRUE(summer);
    EXPECT_EQ(summer->packageName, "Summer");
    EXPECT_EQ(summer->textureName, "hat.png");

    // Items is no pack: the pack name stays empty and the picture keeps its subfolder.
    const std::optional<PackagePath> items =
        PathSetting::IsPackagePath("Assets/DressUpRemote/Items/Summer/hat.png");
    ASSERT_TRUE(items);
    EXPECT_EQ(items->packageName, "");
    EXPECT_EQ(items->textureName, "Summer/hat.png");

    EXPECT_FALSE(PathSetting::IsPackagePath("Assets/Sprites/hat.png"));
    EXPECT_FALSE(AddressablePathSetting::IsPackagePath("Assets/DressUpRemote/hat.png"));
    // The two refusals log different errors, so each text is expected just once.
    EXPECT_EQ(log.TakeErrors("IsPackagePath"), 1);
    EXPECT_EQ(log.TakeErrors("names a pack but no picture"), 1);
}

} // namespace

} // namespace wenla
