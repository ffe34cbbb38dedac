/*
 * Downloads zipped packs from a test server and checks what reaches the window, the cache and the
 * asset getters. SetUpScene publishes an archive, describes it in a PackInfo with the matching
 * SHA-256 and builds the window; the tests press its buttons, let time pass and inspect the
 * results. Separate tests cover the digest function and a fixer for right-to-left table cells.
 */
#include "engine/assets/assets.h"
#include "engine/core/sha256.h"
#include "engine/device/data_files.h"
#include "engine/device/device.h"
#include "engine/render/bitmap_codec.h"
#include "engine/render/sprite.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "shell/content/legacy/info_about_all_packs.h"
#include "shell/content/legacy/pack_download_window.h"
#include "shell/content/legacy/pack_storage.h"
#include "shell/dev/authoring/arabic_fixer.h"
#include "support/file_server.h"
#include "support/game_test.h"
#include "support/zip_file.h"

namespace wenla {
namespace {

// The second message has 56 bytes. With the padding byte and the 8-byte length it needs 65, so it
// spills into a second 64-byte block, which the empty message does not.
TEST(Sha256Test, MatchesThePublishedDigests) {
    EXPECT_EQ(Sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

class LegacyPacksTest : public GameTest {
protected:
    // Called again after a Relaunch to build the pack and window anew. The server is a fixture
    // member, so its request count spans both runs.
    void SetUpScene() {
        Play("until scene MainMenu");
        server.Put("/summer", archive);
        pack = Assets::Create<PackInfo>();
        pack->bundleName = "summer";
        pack->androidUri = server.Url() + "/summer";
        pack->sha256 = Sha256(archive);
        pack->actualCachedVersion = 1;
        pack->saveCode = 1;
        World::Create("Packs").Add<InfoAboutAllPacks>().packInfo = pack;

        window = World::Create("PackWindow").Add<PackDownloadWindow>();
        window->imgProgress = World::Create("Fill").Add<UiImage>();
        window->askMode = World::Create("Ask");
        window->downloadMode = World::Create("Downloading");
        window->errorwindow = World::Create("Error");
        window->errorwindow->SetActive(false);
    }

    // Only hat.png can be decoded. The two bad entries hold one byte each, so the archive can
    // match its hash while an asset inside it is still unusable.
    const std::string archive =
        Zip({{"hat.png", EncodePng(Bitmap(3, 2))}, {"bad.png", "x"}, {"bad.ogg", "x"}});
    FileServer server;
    Ref<PackInfo> pack;
    Ref<PackDownloadWindow> window;
};

TEST_F(LegacyPacksTest, ADownloadedPackClosesItsWindowAndComesFromTheCacheNextTime) {
    SetUpScene();
    window->OnClick_Download();
    Play("wait 1\nexpect setting Bundle 1");
    EXPECT_FALSE(window->Owner().IsActive());

    Relaunch();
    SetUpScene();
    bool finished = false;
    // The pack is already in the cache, so Init calls back before it returns and the server's
    // count stays at the first run's single request.
    PackStorage::Inst().Init([&] { finished = true; });
    EXPECT_TRUE(finished && PackStorage::Inst().IsExists("summer"));
    EXPECT_EQ(server.TimesAsked("/summer"), 1);
    EXPECT_EQ(PackStorage::Inst().GetSpriteTexFromPack(0, "hat.png")->PixelSize(), (Vec2{3, 2}));
    EXPECT_FALSE(pack->GetSpriteTex("bad.png") || pack->GetSpriteTex("../../settings.db") ||
                 pack->GetAudioClip("bad.ogg"));
}

TEST_F(LegacyPacksTest, WhatCannotBeTrustedOrDoesNotArriveIsNeitherLoadedNorCached) {
    SetUpScene();
    Play("allow 'Downloading failed'");
    const std::string escaping = Zip({{"../../stolen", "x"}});
    // Each round restores the hash but not what the server holds. The round without a hash must
    // therefore come first, while the good archive is still up; the later ones put up their own
    // content. The last archive matches its hash and is refused for an entry name that leads out
    // of the cache directory.
    const std::function<void()> troubles[] = {[&] { pack->sha256 = ""; },
                                              [&] { server.Put("/summer", archive + ' '); },
                                              [&] { server.PutCutOff("/summer", archive); },
                                              [&] {
                                                  server.Put("/summer", escaping);
                                                  pack->sha256 = Sha256(escaping);
                                              }};
    for (const auto& trouble : troubles) {
        pack->sha256 = Sha256(archive);
        window->errorwindow->SetActive(false);
        trouble();
        window->OnClick_Download();
        Play("wait 1");
        EXPECT_EQ(pack->GetDownloadProgress(), 0);
        EXPECT_TRUE(window->errorwindow->IsActive());
        EXPECT_TRUE(Device::Files().List("BundleCache").empty() && !Device::Files().Exists("stolen"));
    }
}

TEST_F(LegacyPacksTest, ACancelledDownloadFailsAndAPackSetUpWronglyIsRefused) {
    SetUpScene();
    Play("allow 'Downloading failed'\nallow 'package with name'");
    window->OnClick_Download();
    window->OnClick_CancelDownloading();
    Play("until log 'Downloading failed' within 1");

    // The same pack listed twice uses saveCode 1 twice, which is refused.
    EXPECT_FALSE(PackStorage::IsPackSettingsValid({pack, pack}));
    Play("expect log 'have saveCode 1 used in other package'");
    pack->saveCode = 0;
    // A saveCode of 0 is refused too, and Init must then not call back: the callback itself fails
    // the test.
    PackStorage::Inst().Init([] { ADD_FAILURE(); });
}

TEST_F(LegacyPacksTest, TheServerCanBeAskedForASizeAndForAVersion) {
    SetUpScene();
    server.Put("/summer.manifest", "1\n2\n3\n4\n5\n  Hash: 0123456789abcdef0123456789ABCDEF\n");
    auto& runner = PackStorage::CoroutineRunner::Inst();
    std::vector<int> sizes;
    Ref<PackBundle> bundle;
    for (const char* path : {"/summer", "/absent"}) {
        // Each answer is awaited before the next request, so sizes keeps the order asked: the
        // archive's length, then -1 for a path the server does not have.
        runner.StartRoutine(
            runner.GetConntentLength(server.Url() + path, [&](int size) { sizes.push_back(size); }));
        Play("wait 0.2");
    }
    runner.StartRoutine(runner.Orig_LoadAssetBundleFromServerWithCache(
        pack->Source(), [&](Ref<PackBundle> answer) { bundle = answer; }));
    Play("wait 1");
    EXPECT_EQ(sizes, (std::vector{static_cast<int>(archive.size()), -1}));
    EXPECT_TRUE(bundle);
}

using ArabicFixerTest = GameTest;

TEST_F(ArabicFixerTest, ItWrapsCodesOnlyInRightToLeftCellsEvenWhenItOverwritesItsInput) {
    Play("wait 0.1");
    // Cells end at a semicolon, a slash or a line end. The first has a code among Latin letters
    // and is kept; the Arabic one loses its spaces and is wrapped, as is the last, made of codes
    // alone. The blank line stays.
    Device::Files().Write("table.csv", "a # b;س # 1/x y\n\n$ |\n");
    ArabicFixer& fixer = World::Create("Fixer").Add<ArabicFixer>();
    fixer.tabletPath = fixer.outPath = "table.csv";
    fixer.RoundSpecSymbolsInTestTasks();
    EXPECT_EQ(Device::Files().Read("table.csv"), "a # b;(س#1)/x y\n\n($|)\n");
}

} // namespace
} // namespace wenla
