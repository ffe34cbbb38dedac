/*
 * Drives package downloads through a local file server and a simulated phone, and ends with a
 * check of the stored progress record. The fixture publishes a list and an archive, a service
 * fetches them through the shared loader once loading is allowed, and the checks read the
 * service's state, the device's files and the request counts. Time passes through Play, so each
 * transfer is followed by a wait before its result is checked.
 */
#include "engine/core/format.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/scene/container.h"
#include "frame/assetbundles/asset_service.h"
#include "frame/assetbundles/file_loader.h"
#include "frame/root/coroutine_runner.h"
#include "frame/root/global_coroutine_player.h"
#include "frame/widgets/player_progress_service.h"
#include "support/file_server.h"
#include "support/game_test.h"
#include "support/zip_file.h"

#include <gmock/gmock.h>

namespace wenla {
namespace {

using testing::ElementsAre;

constexpr const char* kList = "/Android/AssetBundlesConfig.json";

struct ServerAddress final : Object, IAssetBundleUriProvider {
    std::string uri;
    std::string Uri() const override { return uri; }
};

class AssetBundlesTest : public GameTest {
protected:
    AssetBundlesTest() {
        Play("until scene MainMenu");
        address.uri = server.Url();
        loader = Make<FileLoader>(Container::Project().Resolve<GlobalCoroutinePlayer>());
        Restart();
    }

    // Puts a new service in place while the loader, the server and the device's files stay. What
    // the new service knows of earlier downloads must therefore come from the files.
    void Restart() {
        service = Make<AssetService>(loader.Get(), Container::Project().Resolve<ICoroutineRunner>(), address);
    }
    // Publishes a consistent pair: the size in the list is the archive's real byte count. The id
    // goes unchanged into both the list and the path, so a test can offer ids that are no plain
    // folder names.
    void Offer(std::string_view id, const std::string& archive) {
        server.Put(kList, Format(R"({{"_packages":[{{"_id":"{}","_fileSize":{}}}]}})", id, archive.size()));
        server.Put(Format("/Android/{}.abp", id), archive);
    }
    bool Loaded() const { return service->CurrentState().IsLoadedAndVerificated; }

    const std::string hats = Zip({{"cap", "red"}});
    FileServer server;
    ServerAddress address;
    Hold<FileLoader> loader;
    Hold<AssetService> service;
};

TEST_F(AssetBundlesTest, WithConsentItUnpacksEachPackageOnceAndLaterManagesWithoutTheServer) {
    Offer("my.abp.hats", hats);
    service->Load();
    Play("wait 1");
    EXPECT_EQ(server.TimesAsked(kList), 0);

    // A leftover in the package's folder. The listing below holds cap alone, so unpacking must
    // replace the folder's content and not merge into it.
    Device::Files().Write("AssetBundles/my.abp.hats/stale", "old");
    service->AllowLoding();
    Play("wait 1");
    EXPECT_TRUE(Loaded());
    EXPECT_THAT(Device::Files().List("AssetBundles/my.abp.hats"),
                ElementsAre("AssetBundles/my.abp.hats/cap"));

    // From here the server has no usable list, and the new service is not allowed again. It still
    // reports loaded, and the archive's count of 1 covers both services.
    server.Put(kList, "not a list");
    Restart();
    service->Load();
    Play("wait 1");
    EXPECT_TRUE(Loaded());
    EXPECT_EQ(server.TimesAsked("/Android/my.abp.hats.abp"), 1);
}

TEST_F(AssetBundlesTest, AHostileOrDamagedPackageChangesNothingAndIsTriedAgainAfterAPause) {
    const std::function<void()> attacks[] = {
        [&] { Offer("../Photos", hats); },
        [&] { Offer("..", hats); },
        [&] {
            // Seen from AssetBundles/hats, this entry name leads up two levels to Photos/1.jpg,
            // the file that must still read "kept" afterwards.
            Offer("hats", Zip({{"../../Photos/1.jpg", "gone"}}));
        },
        [&] { Offer("hats", "no archive"); },
        [&] {
            // Its list says that no file in it is larger than 3 bytes.
            const std::string large =
                DeflatedZip({{"noise", Noise(1 << 20)}, {"cap", std::string(40 << 20, 'c')}});
            // The archive's own size is stated correctly, so the mismatch lies in the unpacked
            // data: cap grows to 40 << 20 = 41,943,040 bytes where the list says 3.
            server.Put(kList, Format(R"({{"_packages":[{{"_id":"hats",)"
                                     R"("_fileSize":{},"_bundles":)"
                                     R"([{{"_id":"cap","_fileSize":3}}]}}]}})",
                                     large.size()));
            server.Put("/Android/hats.abp", large);
        },
        [&] {
            Offer("hats", hats);
            // Must follow Offer, which stores the whole archive under the same path. The list
            // keeps the full size, and the transfer ends early.
            server.PutCutOff("/Android/hats.abp", hats);
        }};
    Device::Files().Write("Photos/1.jpg", "kept");
    for (const auto& attack : attacks) {
        Device::Files().Write("AssetBundles/AssetBundlesConfig.json", "unreadable");
        attack();
        const std::size_t before = Phone().network.sent.size();
        Restart();
        service->AllowLoding();
        Play("wait 7");

        EXPECT_FALSE(Loaded());
        // The count is taken before Restart, so it covers this round alone. A service that retried
        // without a pause would send far more than three requests in seven seconds.
        EXPECT_LE(Phone().network.sent.size() - before, 3u);
        EXPECT_EQ(Device::Files().Read("Photos/1.jpg"), "kept");
        EXPECT_FALSE(Device::Files().Exists("AssetBundles/hats.abp"));
    }
    // No Restart here: the service of the last round is still running and must find the good
    // package by itself within six seconds.
    Offer("hats", hats);
    Play("wait 6");
    EXPECT_TRUE(Loaded());
}

TEST_F(AssetBundlesTest, TheFileLoaderWaitsForANetworkAndNamesEachFailure) {
    server.Put("/five", "12345");
    std::vector<std::string> results;
    const auto load = [&](const std::string& path, int size) {
        loader->LoadFile(
            {.uri = server.Url() + path,
             .targetPath = "file",
             .expectedSize = size,
             .successCallback = [&](const std::string&, const std::string&) { results.emplace_back("ok"); },
             .failedCallback = [&](const std::string&, const std::string&,
                                   ErrorType error) { results.push_back(EnumName(error)); }});
    };
    Phone().facts.online = false;
    // With the phone offline the first call waits and keeps the loader occupied, so the second is
    // refused at once. That is why "LoaderIsBusy" comes first in the results, before the size
    // error of the earlier call: 5 bytes arrived where 4 were expected.
    load("/five", 4);
    load("/five", 5);
    Play("wait 3");
    EXPECT_EQ(server.TimesAsked("/five"), 0);
    Phone().facts.online = true;
    Play("wait 2");
    load("/absent", -1);
    Play("wait 1");
    EXPECT_FALSE(Device::Files().Exists("file"));
    // An expected size of -1 accepts a file of whatever length, here 5 bytes.
    load("/five", -1);
    Play("wait 1");

    EXPECT_THAT(results, ElementsAre("LoaderIsBusy", "DownloadedBytesNotValid", "WwwError", "ok"));
    EXPECT_EQ(Device::Files().Read("file"), "12345");
}

using PlayerProgressTest = GameTest;

TEST_F(PlayerProgressTest, OnlyTheFirstServiceSeesAFirstLaunch) {
    Play("wait 0.1");
    EXPECT_TRUE(PlayerProgressService().progress.IsFirstLaunch);
    const PlayerProgressService later;
    EXPECT_EQ(Play("setting Com.Player.Progress").AsText(), R"({"IsFirstLaunch":true})");
    // Building the later service left the stored value at true. Its own false reaches the settings
    // through this Save.
    later.progress.Save();
    EXPECT_EQ(Play("setting Com.Player.Progress").AsText(), R"({"IsFirstLaunch":false})");
}

} // namespace
} // namespace wenla
