/*
 * Takes content all the way from baking to loaded scenes, over a simulated network and files kept
 * in memory. The fixture bakes a small game, launches an engine on it and serves its packs; the
 * tests then start jobs through Catalogue and step frames until their handles finish. Launching
 * again replaces the engine and the store but keeps the platform, so downloaded packs are still
 * there, as on a player's next run.
 */
#include "engine/assets/basic_assets.h"
#include "engine/content/catalogue.h"
#include "engine/content/pack_store.h"
#include "engine/core/scheduler.h"
#include "engine/device/device.h"
#include "engine/device/recording_platform.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "support/captured_log.h"
#include "support/content_folder.h"

#include <gmock/gmock.h>

namespace wenla {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kServer = "http://packs.test/v1/";

/// A game whose salons are remote. The spa uses a tub of the fittings pack, which uses a tap of the
/// plumbing's.
class CatalogueTest : public testing::Test {
protected:
    CatalogueTest() {
        // Each folder under salons becomes a pack of its own. Its name, such as salon_fittings, is
        // what needs refers to, while its label, salons/fittings, is the key that the tests use.
        const ContentFolder folder({
            {"packs.yaml", "salon: {paths: [salons], packPerFolder: true, labels: [Salons], remote: true}\n"
                           "show: {paths: [show.yaml], needs: [salon_fittings], remote: true}"},
            {"show.yaml", "Stage: {}"},
            {"menu.scene.yaml", "{address: Menu, objects: [{name: Title}]}"},
            {"things.yaml", "Note: {asset: TextAsset, text: hello}\nLamp: {}"},
            {"salons/spa/spa.scene.yaml", "{address: Spa, objects: [{template: ../fittings/kit#Tub}]}"},
            {"salons/fittings/kit.yaml", "Tub: {children: [{template: ../plumbing/kit#Tap}]}"},
            {"salons/plumbing/kit.yaml", "Tap: {}"},
            {"salons/nails/kit.yaml", "Tip: {asset: TextAsset, text: polish}"},
        });
        EXPECT_THAT(folder.Bake().errors, IsEmpty());
        baked = ContentFolder::FilesIn(folder.options.output);
        // So few bytes a frame spread a download over many frames, which lets tests watch its
        // progress or release it midway.
        platform.network.bytesPerFrame = 16;
        Launch(kServer);
        // The packs are served after the launch because their file names come from the store's
        // index.
        for (const ContentPack& pack : store->Index().packs) {
            platform.network.Serve(kServer + pack.FileName(), *baked.Read(pack.FileName()));
        }
    }

    void Launch(const std::string& contentUrl) {
        // The old engine must go before emplace replaces the store it was given.
        engine.reset();
        Device::Attach(platform);
        store.emplace(baked, contentUrl);
        engine.emplace(*store, 1);
    }

    void Step() { engine->Step({}); }

    template <class Handle>
    Handle Finish(Handle handle) {
        // The limit keeps a stuck job from hanging the test. The handle may then still be running
        // when it is returned, so callers check how it ended.
        for (int frame = 0; frame < 1000 && handle.IsRunning(); ++frame) {
            Step();
        }
        return handle;
    }

    const ContentPack& Pack(const std::string& label) const {
        // Gives just the first pack with the label, and at throws if there is none.
        return store->Index().packs[store->PacksLabelled(label).at(0)];
    }

    // Members are destroyed from the last to the first: the engine before its store, and both
    // before the platform and the baked files they use.
    CapturedLog log;
    MemoryFiles baked;
    RecordingPlatform platform;
    std::optional<PackStore> store;
    std::optional<Engine> engine;
};

TEST_F(CatalogueTest, ASceneDownloadsWithAllItRefersToAndStaysForTheNextRun) {
    const std::int64_t spa =
        Pack("salons/spa").size + Pack("salons/fittings").size + Pack("salons/plumbing").size;
    EXPECT_EQ(Catalogue::DownloadSize("Menu"), 0);
    EXPECT_EQ(Catalogue::DownloadSize("Spa"), spa);
    // The keys overlap, but a pack counts once, so Salons adds only the nails to the spa's three
    // packs.
    EXPECT_EQ(Catalogue::DownloadSize(std::vector<std::string>{"Spa", "Salons"}),
              spa + Pack("salons/nails").size);
    // Stage needs the fittings, which bring the plumbing with them; the show's own pack makes the
    // sum larger still.
    EXPECT_GT(Catalogue::DownloadSize("show#Stage"),
              Pack("salons/fittings").size + Pack("salons/plumbing").size);

    const LoadHandle download = Catalogue::Download("Spa");
    std::vector<float> progress;
    for (; download.IsRunning() && progress.size() < 100; Step()) {
        progress.push_back(download.Progress());
    }
    ASSERT_TRUE(download.Succeeded());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // The last value was taken while the download was still running, so it stays below 1.
    EXPECT_THAT(progress.back(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));

    // With the network gone, the next launch can open the spa only from the packs kept on the
    // device.
    platform.facts.online = false;
    Launch(kServer);
    EXPECT_EQ(Catalogue::DownloadSize("Salons"), Pack("salons/nails").size);
    EXPECT_TRUE(Finish(Catalogue::LoadScene("Spa")).Succeeded());
    EXPECT_TRUE(World::FindNamed("Tap"));

    Catalogue::ClearDownloads("Salons");
    EXPECT_EQ(Catalogue::DownloadSize("Spa"), spa);
    EXPECT_THAT(Device::Files().List("packs"), IsEmpty());
}

TEST_F(CatalogueTest, WithNoContentAddressEverythingIsBuiltIn) {
    Launch("");
    Catalogue::ClearDownloads("Salons");
    EXPECT_EQ(Catalogue::DownloadSize("Salons"), 0);
    // The remote packs are among the baked files too, so the scene opens without a single request.
    EXPECT_TRUE(Finish(Catalogue::LoadScene("Spa")).Succeeded());
    EXPECT_THAT(platform.network.sent, IsEmpty());
}

TEST_F(CatalogueTest, EachFailedDownloadKeepsNothingSaysWhyAndCanBeTriedAgain) {
    const std::string url = kServer + Pack("salons/nails").FileName();
    const std::string good = *baked.Read(Pack("salons/nails").FileName());
    struct Case {
        SimulatedNetwork::Answer answer;
        const char* error;
        bool diskFull = false;
        bool readOnly = false;
    };
    // The reversed body has the right length, so a check of size alone would accept it. In the
    // last two cases the answer is good and the disk is what fails.
    const Case cases[] = {
        {{.error = kHttpCannotConnect}, kHttpCannotConnect},
        {{.status = 404}, "404"},
        {{.body = good.substr(0, 20), .error = kHttpAborted}, kHttpAborted},
        {{.body = good.substr(0, 20)}, PackShelf::kWrongHash},
        {{.body = std::string(good.rbegin(), good.rend())}, PackShelf::kWrongHash},
        {{.body = good + std::string(1'000'000, 'x')}, PackShelf::kWrongHash},
        {{.body = good}, "Unable to write data", true},
        {{.body = good}, PackShelf::kCannotKeep, false, true},
    };
    // The tests need the switches full and readOnly of MemoryFiles; the cast throws if the
    // platform has another kind of files.
    auto& disk = dynamic_cast<MemoryFiles&>(platform.Files());
    for (const Case& failure : cases) {
        platform.network.Serve(url, failure.answer);
        disk.full = failure.diskFull;
        disk.readOnly = failure.readOnly;
        EXPECT_THAT(Finish(Catalogue::Download("salons/nails")).Error(), HasSubstr(failure.error));
        EXPECT_FALSE(Catalogue::IsOnDevice("salons/nails"));
        EXPECT_THAT(disk.List("packs"), IsEmpty());

        // The second try runs in the same engine, so a failure must leave nothing behind that
        // blocks it.
        platform.network.Serve(url, good);
        disk.full = false;
        disk.readOnly = false;
        EXPECT_TRUE(Finish(Catalogue::Download("salons/nails")).Succeeded()) << failure.error;
        // Otherwise the next case would find the pack on the device and never meet its failure.
        Catalogue::ClearDownloads("salons/nails");
    }
}

TEST_F(CatalogueTest, DownloadsOfOnePackShareARequestThatEndsWithTheLastOfThem) {
    const LoadHandle first = Catalogue::Download("salons/nails");
    const LoadHandle second = Catalogue::Download("salons/nails");
    // This handle is released before the pack arrives, so its callback must never run.
    first.Then([](const LoadHandle&) { ADD_FAILURE() << "a released download reported"; });
    Step();
    first.Release();
    EXPECT_FALSE(first.IsValid());
    // The request goes on for the second handle, and one request in all shows that the two shared
    // it.
    EXPECT_TRUE(Finish(second).Succeeded());
    EXPECT_EQ(platform.network.sent.size(), 1u);

    // Released at once, these downloads have nobody left waiting, so they must stop, even the
    // plumbing that both wanted.
    Catalogue::Download("salons/plumbing").Release();
    Catalogue::Download("salons/spa").Release();
    Finish(Catalogue::LoadScene("Menu"));
    // A hundred frames are enough for all of the spa's packs, as the first test shows, so a
    // download that had gone on would be complete by now.
    for (int frame = 0; frame < 100; ++frame) {
        Step();
    }
    EXPECT_FALSE(Catalogue::IsOnDevice("salons/plumbing"));
}

TEST_F(CatalogueTest, APackDamagedOnTheDeviceIsFetchedAgainAndOldOnesAreDropped) {
    Finish(Catalogue::Download("salons/nails"));
    const std::string name = Device::Files().List("packs").at(0);
    // The damage keeps the file's size, so comparing sizes would not reveal it.
    Device::Files().Write(name, std::string(Device::Files().Read(name)->size(), 'x'));
    // Carries the name of the nails pack with a hash that the index doesn't list, as a pack left
    // by an earlier version would.
    Device::Files().Write("packs/salon_nails-0ld.pack", "old");

    Launch(kServer);
    const Address<TextAsset> tip{"salons/nails/kit#Tip"};
    // LoadNow can't wait for a download and gives nothing, while Load fetches the pack again.
    EXPECT_FALSE(Catalogue::LoadNow(tip));
    EXPECT_EQ(Finish(Catalogue::Load(tip)).Result()->text, "polish");
    // The new copy has its former name, and the old pack is gone.
    EXPECT_THAT(Device::Files().List("packs"), testing::ElementsAre(name));
}

TEST_F(CatalogueTest, KeysThatNameNothingOrTheWrongThingFailAndTouchNothing) {
    Device::Files().Write("settings.db", "precious");
    // Among the keys are paths that lead out of the folder, the index's own file name, and
    // things#Lamp, which exists but is neither a text nor a scene.
    for (const std::string key :
         {"", "Nowhere", "../settings.db", "/etc/passwd", "catalogue.index", "things#Lamp"}) {
        Catalogue::ClearDownloads(key);
        EXPECT_TRUE(Finish(Catalogue::Load(Address<TextAsset>{key})).Failed()) << key;
        EXPECT_TRUE(Finish(Catalogue::LoadScene(key)).Failed()) << key;
        EXPECT_TRUE(Finish(Catalogue::PrepareScene(key)).Failed()) << key;
        EXPECT_FALSE(store->File(key)) << key;
    }
    EXPECT_THAT(Finish(Catalogue::Download("Nowhere")).Error(), HasSubstr("'Nowhere'"));
    EXPECT_THAT(platform.network.sent, IsEmpty());
    // Clearing and loading by "../settings.db" must not have reached the file that lies beside the
    // packs folder.
    EXPECT_EQ(Device::Files().Read("settings.db"), "precious");
}

TEST_F(CatalogueTest, APreparedSceneWaitsToBeActivated) {
    Finish(Catalogue::LoadScene("Menu"));
    const SceneLoad load = Finish(Catalogue::PrepareScene("Spa"));
    ASSERT_TRUE(load.Succeeded());
    // A frame goes by to show that a prepared scene doesn't take over by itself once it is loaded.
    Step();
    EXPECT_EQ(World::SceneName(), "Menu");
    load.Activate();
    Step();
    EXPECT_EQ(World::SceneName(), "Spa");
}

TEST_F(CatalogueTest, AHandleKeepsItsAssetThroughSweepsUntilItIsReleased) {
    const AssetLoad<TextAsset> load = Finish(Catalogue::Load(Address<TextAsset>{"things#Note"}));
    const int loaded = Assets::LoadedCount();
    std::string heard;
    // The job is already done, so the callback runs within this call, before any further frame.
    load.Then([&](const AssetLoad<TextAsset>& done) { heard = done.Result()->text; });
    EXPECT_EQ(heard, "hello");

    Assets::Sweep();
    Step();
    // The handle alone keeps the note loaded here. After its release the next sweep drops that one
    // asset, and the handle has no result any more.
    EXPECT_EQ(Assets::LoadedCount(), loaded);
    load.Release();
    Assets::Sweep();
    Step();
    EXPECT_EQ(Assets::LoadedCount(), loaded - 1);
    EXPECT_FALSE(load.Result());
}

TEST_F(CatalogueTest, ARoutineCanAwaitOneJobAfterAnother) {
    // The routine holds its host by reference across its waits, so the host must outlive it; here
    // it is also the object that the routine is started on.
    const auto boot = [](SceneObject& host) -> Routine {
        co_await Catalogue::Initialize();
        const AssetLoad<SceneObject> tub = Catalogue::Instantiate({"salons/fittings/kit#Tub"});
        // The tub's packs have to be downloaded first, so Result may be used only after this wait.
        co_await tub;
        tub.Result()->SetParent(host);
    };
    SceneObject& host = World::Create("Boot");
    const TaskHandle routine = Scheduler::Start(host, boot(host));
    Finish(routine);
    EXPECT_EQ(World::FindNamed("Tub")->Parent(), Ref<SceneObject>(host));
}

} // namespace
} // namespace wenla
