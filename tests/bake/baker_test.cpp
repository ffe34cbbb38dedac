/*
 * Bakes small content folders written on the spot and checks the errors, the number of items baked
 * and the packs that come out. Signpost gives the content a component with several kinds of
 * reference to get wrong. Tests of good output read it back through PackStore, as PackStore serves
 * it, so they cover what the packs hold and not just that baking succeeded. Several tests bake the
 * same folder more than once, and there the order matters, since each bake meets the output and
 * cache of the one before.
 */
#include "bake/file_io.h"
#include "engine/content/content_keys.h"
#include "engine/content/pack_store.h"
#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/types/content_check.h"
#include "engine/types/type_registry.h"
#include "support/content_folder.h"

#include <gmock/gmock.h>

namespace wenla {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Holds a direct reference, an address to be loaded later, a label and a number with a rule, so
// that each can be broken on its own.
class Signpost final : public Component {
public:
    Ref<SceneObject> target;
    Address<SceneObject> later;
    ContentLabel label;
    int arms = 1;

    // Baking may read and validate a component but must not start it.
    void OnWake() override { ADD_FAILURE() << "the baker woke a component"; }
    void Validate(ContentCheck& check) const override { check.Expect(arms > 0, "a signpost needs an arm"); }

    static void Describe(TypeTable<Signpost>& type) {
        type.Field("target", &Signpost::target)
            .Field("later", &Signpost::later)
            .Field("label", &Signpost::label)
            .Field("arms", &Signpost::arms);
    }
};

class BakerTest : public testing::Test {
protected:
    // Content names components by type name, so Signpost has to be registered before a folder that
    // uses it is baked.
    BakerTest() { TypeRegistry::Instance().Add<Signpost>(); }
};

/// `body` stands on line 2.
std::string Svg(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 40 40'>\n" + body + "\n</svg>";
}

// The circle covers 11 to 29 each way, 18 across, and the cases below lean on that. Borders of 10
// on two opposite sides need 20 and do not fit, and a shift of 99 puts the circle wholly outside
// the 40 wide view box.
std::string Sprite(const std::string& attributes) {
    return Svg("<g class='sprite' " + attributes + "><circle cx='20' cy='20' r='9'/></g>");
}

TEST_F(BakerTest, EachMistakeIsReportedWithItsFileAndLine) {
    struct Case {
        ContentFolder::Files files;
        const char* place;
        const char* message;
    };
    const std::string far = "far:\n  paths: [far]\n  remote: true\n";
    // Each case holds one mistake, the place it must be reported at and a part of the message. The
    // last one uses `target`, a direct reference, to reach into a remote pack. The same reach
    // through `later` is allowed, as the split build below shows.
    const std::vector<Case> cases = {
        {{{"a.yaml", "A: {}\nB: {at: [1, 2}\n"}}, "a.yaml:2:", "flow"},
        {{{"a.yaml", "A: {}\nA: {}\n"}}, "a.yaml:2:", "twice"},
        {{{"a.yaml", "A: {}\nB: 3\n"}}, "a.yaml:2:", "must be a map"},
        {{{"a.yaml", "A:\n  Sinepost: {}\n"}}, "a.yaml:2:", "Sinepost"},
        {{{"a.yaml", "A:\n  Signpost:\n    legs: 2\n"}}, "a.yaml:3:", "legs"},
        {{{"a.yaml", "A:\n  Signpost:\n    arms: many\n"}}, "a.yaml:3:", "many"},
        {{{"a.yaml", "A:\n  Signpost: {arms: 0}\n"}}, "a.yaml:2:", "needs an arm"},
        {{{"a.yaml", "A:\n  Signpost: {target: ./Gone}\n"}}, "a.yaml:2:", "Gone"},
        {{{"a.yaml", "A:\n  Signpost: {later: b#Gone}\n"}}, "a.yaml:2:", "b#Gone"},
        {{{"a.yaml", "A:\n  Signpost: {label: Hats}\n"}}, "a.yaml:2:", "label 'Hats'"},
        {{{"a.yaml", "A: {address: X}\nB: {address: X}\n"}}, "a.yaml:2:", "taken by a.yaml:1"},
        {{{"a.yaml", "A: {}\nB: {address: 'a#A'}\n"}}, "a.yaml:2:", "is the id of a.yaml:1"},
        {{{"a.scene.yaml", "address: A\n"}}, "a.scene.yaml:1:", "objects"},
        {{{"a.scene.yaml", "objects:\n- name: A\n  SpriteRenderer: {sprite: b#hat}\n"},
          {"b.svg", Sprite("id='cap'")}},
         "a.scene.yaml:3:",
         "b#hat"},
        {{{"a.scene.yaml", "objects: []"}, {"a.svg", Svg("<circle r='9'/>")}}, "a.svg:1:", "id 'a' is taken"},
        {{{"a.scnee.yaml", "objects: []"}}, "a.scnee.yaml:1:", "no content by such a file name"},
        {{{"a.terms.yaml", "Hi: {en: Hi, es: Hola}\nBye: {en: Bye}\n"}},
         "a.terms.yaml:2:",
         "no translation for 'es'"},
        {{{"a.terms.yaml", "Hi: {en: Hi, you, es: Hola}\n"}}, "a.terms.yaml:1:", "quotes"},
        {{{"resources/a.json", "{\"a\": }"}}, "resources/a.json:1:", "JSON"},
        {{{"a.svg", Svg("<g></path>")}}, "a.svg:2:", "XML"},
        {{{"a.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>"}}, "a.svg:1:", "viewBox"},
        {{{"a.svg", Sprite("id='Hat'")}}, "a.svg:2:", "snake_case"},
        {{{"a.svg", Sprite("id='hat' fill='url(#gone)'")}}, "a.svg:2:", "'gone'"},
        {{{"a.svg", Sprite("id='hat' data-pivot='middle'")}}, "a.svg:2:", "data-pivot"},
        {{{"a.svg", Sprite("id='hat' data-scale='0'")}}, "a.svg:2:", "data-scale"},
        {{{"a.svg", Sprite("id='hat' data-border='10 0 10 0'")}}, "a.svg:2:", "does not fit"},
        {{{"a.svg", Sprite("id='hat' transform='translate(99 0)'")}}, "a.svg:2:", "paints nothing"},
        {{{"a.svg", Svg("<g id='x'/>\n<g id='x'/>")}}, "a.svg:3:", "used on line 2"},
        {{{"a.svg", Svg("<image href='/etc/logo.png'/>")}}, "a.svg:2:", "its own elements"},
        {{{"a.svg", Svg("<path id='way' class='shape' d='M0 0L5'/>")}}, "a.svg:2:", "expected a number"},
        {{{"packs.yaml", far}}, "packs.yaml:2:", "no file, folder or atlas 'far'"},
        {{{"packs.yaml", far + "  remot: true"}, {"far/b.yaml", ""}}, "packs.yaml:4:", "remot"},
        {{{"packs.yaml", far + "  needs: [near]"}, {"far/b.yaml", ""}}, "packs.yaml:4:", "no pack 'near'"},
        {{{"packs.yaml", "../up: {paths: []}"}}, "packs.yaml:1:", "snake_case"},
        {{{"packs.yaml", far}, {"far/b.yaml", "B: {}"}, {"a.yaml", "A:\n  Signpost: {target: far/b#B}\n"}},
         "a.yaml:2:",
         "may not be downloaded yet"},
    };
    for (const Case& broken : cases) {
        const ContentFolder folder(broken.files);
        // ElementsAre with one matcher demands exactly one error, so a mistake may not set off
        // others that merely follow from it.
        EXPECT_THAT(folder.Bake().errors,
                    ElementsAre(AllOf(StartsWith(broken.place), HasSubstr(broken.message))));
        // A failed first bake must not leave even an empty output folder behind.
        EXPECT_FALSE(fs::exists(folder.options.output)) << broken.message;
    }
}

TEST_F(BakerTest, AFailedBakeTellsEveryMistakeOnceAndKeepsTheLastGoodOutput) {
    const ContentFolder folder({{"a.yaml", "A: {Signpost: {}}"},
                                {"b.scene.yaml", "objects:\n- {template: a#A}\n"},
                                {"c.scene.yaml", "objects:\n- {template: a#A}\n"}});
    ASSERT_THAT(folder.Bake().errors, IsEmpty());

    folder.Write({{"a.yaml", "A: {Signpost: {arms: 0}}"}, {"d.yaml", "\nD: {asset: Nonsense}"}});
    EXPECT_THAT(folder.Bake().errors, ElementsAre(StartsWith("a.yaml:1:"), StartsWith("d.yaml:2:")));

    const MemoryFiles files = ContentFolder::FilesIn(folder.options.output);
    PackStore store(files);
    // The old document is still there, from before `arms` was set to 0. The default of `arms` is
    // not written out, which is why the map is empty.
    EXPECT_EQ(store.Document("a#A")->ToJson(), R"({"Signpost":{}})");
}

TEST_F(BakerTest, OnlyWhatChangedOrWasDamagedInTheCacheIsBakedAgain) {
    const ContentFolder folder({{"a.svg", Sprite("id='hat'")}, {"b.svg", Sprite("id='hat'")}});
    // Reads the file again on each call, so the comparisons see what the latest bake wrote. A
    // missing index throws here.
    const auto index = [&] { return ReadFileIfAny(folder.options.output / ContentIndex::kFileName).value(); };
    const std::size_t all = folder.Bake().bakedCount;
    const std::string first = index();
    EXPECT_EQ(folder.Bake().bakedCount, 0u);
    EXPECT_EQ(index(), first);

    for (const fs::directory_entry& entry : fs::directory_iterator(folder.options.cache)) {
        // One byte less is enough to damage an entry. The baker has to notice this, bake
        // everything again and arrive at the same index, byte for byte.
        fs::resize_file(entry.path(), entry.file_size() - 1);
    }
    EXPECT_EQ(folder.Bake().bakedCount, all);
    EXPECT_EQ(index(), first);

    folder.Write({{"b.svg", Sprite("id='hat' fill='red'")}});
    EXPECT_EQ(folder.Bake().bakedCount, 1u);
    EXPECT_NE(index(), first);
    // The two entries are the index and one pack, so the pack that the change replaced must have
    // been removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.options.output), {}), 2) << "an old pack was left";
}

TEST_F(BakerTest, ASplitBuildKeepsTextsAndUnclaimedFilesInItsCore) {
    ContentFolder folder({{"packs.yaml", "salon: {paths: [salons], packPerFolder: true, remote: true}"},
                          {"menu.yaml", "Menu: {Signpost: {later: salons/spa/spa#Tub, label: salons/spa}}"},
                          {"salons/spa/spa.yaml", "Tub: {}"},
                          {"salons/spa/spa.terms.yaml", "Tub: {en: Tub, es: Tina}"},
                          {"salons/spa/resources/Config/app.v2.json", "[1]"}});
    // Remote packs go to a folder of their own, so a store opened on the main output sees only
    // what ships with the game.
    folder.options.remoteOutput = folder.options.output.parent_path() / "remote";
    ASSERT_THAT(folder.Bake().errors, IsEmpty());

    const MemoryFiles files = ContentFolder::FilesIn(folder.options.output);
    PackStore store(files);
    EXPECT_TRUE(store.Document("menu#Menu"));
    // The texts and the resource file lie under `salons`, which the remote pack claims, and still
    // stay in the core. Tub from the same folder does not.
    EXPECT_TRUE(store.Document("salons/spa/spa.terms"));
    // The id starts after `resources/` and drops only the last extension, so `app.v2.json` keeps
    // its `.v2`. The JSON is kept as text.
    EXPECT_EQ(store.Document(store.IdOf("Config/app.v2").value())->At("text").AsText(), "[1]");
    EXPECT_FALSE(store.Document("salons/spa/spa#Tub"));
    // With packPerFolder the pack's name is followed by the folder's, so `salon` and `spa` give
    // `salon_spa`.
    EXPECT_THAT(fs::directory_iterator(folder.options.remoteOutput)->path().filename(),
                StartsWith("salon_spa-"));
}

TEST_F(BakerTest, TheAtlasesOfOneDrawingCanGoToDifferentPacks) {
    // `hats` claims the whole folder and is remote, while `icons` claims one atlas out of it and
    // is not. The button may therefore refer to the icon directly, though the boater in the same
    // drawing has yet to be downloaded.
    const ContentFolder folder(
        {{"packs.yaml", "hats: {paths: [hats], remote: true}\nicons: {paths: ['hats/*#icons']}"},
         {"hats/straw.svg", Svg("<g data-atlas='boater'>"
                                "<g id='boater' class='sprite'><circle r='30'/></g>"
                                "<g id='icon' class='sprite' data-atlas='icons'><circle r='9'/></g></g>")},
         {"shop.yaml", "Button: {SpriteRenderer: {sprite: hats/straw#icon}}"}});
    ASSERT_THAT(folder.Bake().errors, IsEmpty());

    const MemoryFiles files = ContentFolder::FilesIn(folder.options.output);
    PackStore store(files, "http://packs.test");
    EXPECT_FALSE(store.Document("hats/straw#boater"));
    // The texture is named relative to its drawing, so the drawing's id goes in front to find the
    // page's document, which in turn names the file.
    const std::string page = store.Document("hats/straw#icon")->At("texture").AsText();
    EXPECT_TRUE(store.File(store.Document("hats/straw" + page)->At("file").AsText()));
    ResetRunState();
}

} // namespace
} // namespace wenla
