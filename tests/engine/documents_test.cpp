/*
 * Checks how YAML content becomes objects and assets, and how structs become JSON and back. The
 * fixture puts one shared document, kitchen/jars, into the store; the tests load scenes or assets
 * that refer to it, then look at the live objects, the notes their probes wrote, or the messages
 * from Assets::Check. The same questions return throughout: which object a name refers to after a
 * template is used or copied, what a copy takes along, and how long an asset lives.
 */
#include "engine/assets/assets.h"
#include "engine/assets/basic_assets.h"
#include "engine/types/json_record.h"
#include "probe.h"

namespace wenla {
namespace {

// Jar takes a size, 1 unless given, used as a plain value in number and inside a text in the Note
// call. Its names point at its own children, while "#Spoon" points at another entry of this
// document. Loop contains itself and Needy has a parameter without a default, both for the check
// in MistakesNameTheirFileAndLine.
constexpr const char* kJars = R"(
Jar:
  params: {size: 1}
  Probe:
    number: $size
    other: Lid
    rows: [{count: 2, target: Lid}, {target: "#Spoon"}]
    counted: [Lid.SetNumber, {call: Note, with: "size ${size}"}]
  children: [{name: Lid, Probe: , children: [{name: Knob}]}, {name: Label}]
Spoon: {}
Loop: {children: [{template: "#Loop"}]}
Needy: {params: {colour: }}
Words: {asset: TextAsset, address: Words, text: hello}
)";

class DocumentsTest : public ProbeTest {
protected:
    DocumentsTest() { store.AddYaml("kitchen/jars.yaml", kJars); }
};

TEST_F(DocumentsTest, EachUseOfATemplateFindsItsOwnPartsAndTakesItsOverrides) {
    LoadObjects(R"(
- {name: "Jar${index}", template: kitchen/jars#Jar, with: {size: $item}, each: [5, 6]}
- name: Odd
  template: kitchen/jars#Jar
  layer: UI
  EarlyProbe: {replaces: Probe, notesUpdates: true}
  remove: [Label]
  children: [{name: Lid/Knob, at: [1, 2]}, {name: Straw}]
)");
    // The list makes one object per item, Jar0 with size 5 and Jar1 with size 6.
    EXPECT_EQ(On<Probe>("Jar1").number, 6);
    EXPECT_EQ(On<Probe>("Jar1").other->Label(), "/Jar1/Lid:Probe");
    // EarlyProbe takes the place of Probe and keeps the template's value for other, here resolved
    // inside Odd.
    EXPECT_EQ(On<EarlyProbe>("Odd").other->Label(), "/Odd/Lid:Probe");
    // A child named by a path changes the template's existing part, while an unknown name such as
    // Straw adds a new one.
    EXPECT_EQ(Named("Odd").FindChild("Lid/Knob")->Position(), (Vec2{1, 2}));
    // With Label removed, Lid is child 0 and the added Straw moves up to 1.
    EXPECT_EQ(Named("Odd").Child(1).Name(), "Straw");
    // Straw names no layer itself and takes the one set on Odd.
    EXPECT_EQ(Named("Straw").GetLayer(), Layer::Ui());
}

TEST_F(DocumentsTest, ACopyRefersToItsOwnPartsAndSharesWhatLiesOutside) {
    const Ref<Probe> source = Assets::Load<Probe>("kitchen/jars#Jar");
    Probe& first = World::Instantiate(*source);
    first.number = 9;
    first.counted.Add(first, [&] { first.Note("from code"); });
    Probe& second = World::Instantiate(first);
    second.counted.RemoveAll();
    // Drops the notes written so far, so that the check below sees just what Raise causes.
    Probe::TakeNotes();
    second.counted.Raise(4);

    EXPECT_FALSE(source->IsAwake());
    EXPECT_EQ(second.number, 9);
    // The calls written in content outlive RemoveAll, and nothing is heard from the code listener.
    // The text still says 1 although number is 9, because ${size} was filled in from the parameter
    // and does not follow the field.
    EXPECT_EQ(Probe::TakeNotes(), "Jar.size 1");
    // The raised 4 reaches Lid.SetNumber on the second copy's own Lid, and the first copy's Lid
    // stays at 0.
    EXPECT_EQ(second.other->number, 4);
    EXPECT_EQ(first.other->number, 0);
    EXPECT_EQ(second.rows.at(0).target, second.Owner().FindChild("Lid"));
    EXPECT_EQ(second.rows.at(1).target, Assets::Load<SceneObject>("kitchen/jars#Spoon"));
}

TEST_F(DocumentsTest, TaggedObjectsAreFoundInOrderWhileActiveAndCopiesKeepTheTag) {
    LoadObjects(R"(
- {name: Shelf, children: [{name: Cup, tag: pur}, {name: Hidden, tag: pur, active: false}, {name: Plate}]}
- {name: Tray, tag: pur}
)");
    World::Instantiate(Named("Cup"), Named("Plate"));
    std::vector<std::string> found;
    for (const Ref<SceneObject>& object : World::FindTagged("pur")) {
        found.push_back(object->Path());
    }
    // The order is that of the tree, not of creation: the copy under Plate was made last, yet
    // comes before Tray. Hidden is left out because it is inactive.
    EXPECT_EQ(found, (std::vector<std::string>{"/Shelf/Cup", "/Shelf/Plate/Cup", "/Tray"}));
}

TEST_F(DocumentsTest, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Probbe: {}", "there is no component 'Probbe'; did you mean 'Probe'?"},
        {"TextAsset: {}", "TextAsset cannot be put on an object"},
        {"Probe: {numbre: 1}", "Probe has no field 'numbre'; did you mean 'number'?"},
        {"Probe: {number: 1.5}", "expected a whole number, found 1.5"},
        {"Probe: {other: Nobody}", "there is no object 'Nobody'"},
        {"Probe: {other: Twin}", "'Twin' could be /A/Left/Twin or /A/Right/Twin"},
        {"Probe: {other: ./Left}", "'./Left' is not, and has no, Probe"},
        {"Probe: {other: jars#Vase}", "there is no 'jars#Vase' in the content"},
        {"Probe: {counted: Dance}", "has no operation 'Dance'"},
        {"Probe: {counted: Note}", "Note needs an argument"},
        {"layer: Sky", "'Sky' is not one of the layers"},
        {"at: [1]", "expected 2 numbers"},
        {"template: jars#Pot", "there is no 'jars#Pot' in the content"},
        {"remove: [Lid]", "the template has no component or child 'Lid'"}};
    for (const auto& [line, error] : cases) {
        // The tested text lands on the third line of the document, hence the ":3:" in the expected
        // prefix. Left and Right each get a child Twin, which makes that bare name ambiguous.
        // Doubled braces are literal ones for Format.
        store.AddYaml("kitchen/bad.scene.yaml",
                      Format("objects:\n- name: A\n  {}\n  children: [{{name: $item, each: [Left, Right], "
                             "children: [{{name: Twin}}]}}]",
                             line));
        const std::string errors = Join(Assets::Check("kitchen/bad"), "\n");
        EXPECT_TRUE(errors.starts_with("kitchen/bad.scene.yaml:3: ") && Contains(errors, error)) << errors;
    }
    EXPECT_TRUE(Contains(Assets::Check("kitchen/jars#Loop").at(0), "contains itself"));
    // A parameter without a default is no mistake in the template itself, even though nothing
    // gives it a value here.
    EXPECT_TRUE(Assets::Check("kitchen/jars#Needy").empty());
}

TEST_F(DocumentsTest, ASweepFreesOnlyWhatNothingRefersTo) {
    Ref<TextAsset> words = Assets::Load<TextAsset>("Words");
    words->text = "changed";
    // Nobody keeps the result, so this asset is the one the sweep has to free.
    Assets::Create<TextAsset>();
    Assets::Sweep();
    Step();
    EXPECT_EQ(Assets::LoadedCount(), 1);
    // The address and the path with its entry name lead to the same loaded asset, so there is no
    // second copy of it.
    EXPECT_EQ(Assets::Load<TextAsset>("kitchen/jars#Words"), words);

    words = nullptr;
    Assets::Sweep();
    Step();
    // The asset was freed with its changed text, so loading it again reads the content afresh.
    EXPECT_EQ(Assets::Load<TextAsset>("Words")->text, "hello");
}

TEST_F(DocumentsTest, DestroyingEndsAnAssetMadeAtRunTimeForEveryHolderButLeavesALoadedOne) {
    const Ref<TextAsset> made = Assets::Create<TextAsset>();
    const Ref<TextAsset> holder = made;
    const Ref<TextAsset> words = Assets::Load<TextAsset>("Words");
    Assets::Destroy(*made);
    Assets::Destroy(*words);
    // The holder never called Destroy itself, yet its reference is now empty too.
    EXPECT_FALSE(holder);
    ASSERT_TRUE(words);
    Step();
    EXPECT_EQ(Assets::Load<TextAsset>("Words"), words);
}

/// Each hand is one record for the code, and content writes its fields flat, under the juggler's own names.
class Juggler final : public Component {
public:
    struct Hand {
        Ref<SceneObject> ball;
        float reach = 0;
        int catches = 0;
    };

    Hand left;
    Hand right;

    // Each entry pairs a flat name with a member of one hand. A Required field must be given in
    // content, a Field may be left out, and a State is refused in content and starts afresh in a
    // copy, but can still be read by name through the type table.
    static void Describe(TypeTable<Juggler>& type) {
        type.Required("leftBall", &Juggler::left, &Hand::ball)
            .Field("rightBall", &Juggler::right, &Hand::ball)
            .Field("leftReach", &Juggler::left, &Hand::reach)
            .State("rightCatches", &Juggler::right, &Hand::catches);
    }
};

TEST_F(DocumentsTest, AFieldOfAMemberRecordIsAuthoredCopiedAndReadUnderItsOwnersName) {
    TypeRegistry::Instance().Add<Juggler>();
    LoadObjects(R"(
- name: Act
  Juggler: {leftBall: ./Red, rightBall: ./Blue, leftReach: 1.5}
  children: [{name: Red}, {name: Blue}]
)");
    Juggler& act = On<Juggler>("Act");
    act.right.catches = 3;
    const Juggler& copy = World::Instantiate(act);

    EXPECT_EQ(act.left.ball, Named("Act").FindChild("Red"));
    // The ball is looked up anew among the copy's own children and does not point back at Act's.
    EXPECT_EQ(copy.left.ball, copy.Owner().FindChild("Red"));
    EXPECT_EQ(copy.right.ball, copy.Owner().FindChild("Blue"));
    EXPECT_FLOAT_EQ(copy.left.reach, 1.5f);
    EXPECT_EQ(copy.right.catches, 0);
    EXPECT_EQ(TypeOf(act).FindField("rightCatches")->Get<int>(act), 3);

    // The member left is not a name that content can use; just the flat names are known.
    const std::pair<const char*, const char*> cases[] = {
        {"Juggler: {rightBall: ./Red}", "Juggler needs 'leftBall'"},
        {"Juggler: {leftBall: ./Red, rightCatches: 2}", "Juggler has no field 'rightCatches'"},
        {"Juggler: {leftBall: ./Red, left: {reach: 2}}", "Juggler has no field 'left'"}};
    for (const auto& [line, error] : cases) {
        store.AddYaml("kitchen/act.scene.yaml",
                      Format("objects:\n- name: A\n  {}\n  children: [{{name: Red}}]", line));
        const std::string errors = Join(Assets::Check("kitchen/act"), "\n");
        EXPECT_TRUE(Contains(errors, error)) << errors;
    }
}

// Rose follows Mint and so has the value 11, which is the number the JSON test expects.
WENLA_ENUM(Flavour, Plain, Mint = 10, Rose)

struct Order {
    std::string name = "tea";
    Flavour flavour = Flavour::Plain;
    std::vector<float> spoons;
    Color cup;

    static void Describe(TypeTable<Order>& type) {
        type.Field("name", &Order::name)
            .Field("flavour", &Order::flavour)
            .Field("spoons", &Order::spoons)
            .Field("cup", &Order::cup);
    }
};

TEST(JsonRecordTest, WritesInDeclarationOrderAndReadsLeniently) {
    EXPECT_EQ(ToJson(Order{"t\"é", Flavour::Rose, {0.1f}, Color::Black()}),
              R"({"name":"t\"é","flavour":11,"spoons":[0.1],"cup":{"r":0.0,"g":0.0,"b":0.0,"a":1.0}})");

    // An unknown key is skipped, and null or an absent key leaves the default, so name stays "tea"
    // and spoons empty.
    const Order read = FromJson<Order>(R"({"extra":[1],"spoons":null,"flavour":10})").value();
    EXPECT_EQ(Format("{} {} {}", read.name, read.flavour, read.spoons.empty()), "tea Mint True");

    // Besides cut-off text, a top level that is not an object and a value of the wrong kind, this
    // has 100000 open brackets: nesting that deep has to be refused without using up the stack.
    const std::string broken[] = {"", "{", "[]", "null", R"({"spoons":3})", std::string(100000, '[')};
    for (const std::string& text : broken) {
        EXPECT_FALSE(FromJson<Order>(text)) << text.substr(0, 20);
    }
}

} // namespace
} // namespace wenla
