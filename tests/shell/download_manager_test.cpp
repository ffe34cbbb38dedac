// The download manager over a server, as a device that has only what the game carries in it.

#include "engine/content/catalogue.h"
#include "shell/content/download_manager.h"
#include "support/game_test.h"

namespace wenla {

namespace {

using AddressableLoading::DownloadManager;

class DownloadManagerTest : public GameTest {
protected:
    DownloadManagerTest() { Play("serve\nload MainMenu"); }

    static DownloadManager& Manager() { return *DownloadManager::Instance; }
};

// A tower that opens while its place is already coming, from the whole game's download say, must still hear
// of its end, or it never plays its opening.
TEST_F(DownloadManagerTest, WhoeverAsksForAPlaceThatIsComingHearsOfItsEndAndOnlyOneDownloadRuns) {
    int first = 0;
    int second = 0;
    Manager().DownloadLocation("SalonHomeSpa", [&] { ++first; });
    const Ref<AddressableLoading::LoadingOperation> download = Manager().GetLoadingOperation("SalonHomeSpa");
    ASSERT_TRUE(download);
    Manager().DownloadLocation("SalonHomeSpa", [&] { ++second; });
    EXPECT_EQ(Manager().GetLoadingOperation("SalonHomeSpa"), download);
    Play("wait 10");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(Catalogue::IsOnDevice("SalonHomeSpa"));

    int onDevice = 0;
    Manager().DownloadLocation("SalonHomeSpa", [&] { ++onDevice; });
    EXPECT_EQ(onDevice, 1) << "a place on the device is answered at once";
    EXPECT_FALSE(Manager().GetLoadingOperation("SalonHomeSpa"));
}

// A second preload with nothing new answers at once; once the wardrobe has come, the next one loads it.
TEST_F(DownloadManagerTest, APreloadLoadsAgainOnlyWhenMoreOfTheWardrobeHasCome) {
    int preloads = 0;
    Manager().PreloadDressUpItems([&] { ++preloads; });
    Play("wait 0.5");
    ASSERT_EQ(preloads, 1);
    Manager().PreloadDressUpItems([&] { ++preloads; });
    EXPECT_EQ(preloads, 2);

    ASSERT_FALSE(Manager().DressUpDownloaded());
    Manager().DownloadDressUpBundle();
    Play("wait 15");
    ASSERT_TRUE(Manager().DressUpDownloaded());
    Manager().PreloadDressUpItems([&] { ++preloads; });
    EXPECT_EQ(preloads, 2);
    Play("wait 1");
    EXPECT_EQ(preloads, 3);
}

} // namespace

} // namespace wenla
