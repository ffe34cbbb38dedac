/*
 * Loads a component with bad field values and checks what CheckedBehaviour logs about them. Jar's
 * type table marks how its fields are to be judged, the YAML objects break the rules, and the log
 * is searched for each finding. A finding is only reported: the object that has it still wakes.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "shell/input/checked_behaviour.h"
#include "shell/shell_test.h"

namespace wenla {

namespace {

class Jar final : public CheckedBehaviour {
public:
    std::string label = "Jam";
    std::string note;
    float weight = 0;
    int temperature = -4;
    std::vector<int> sizes{1};
    std::vector<int> lids{1};
    Ref<Jar> neighbour;
    Ref<SoundEmitter> clink;
    bool awoke = false;

    // CanBeEmpty lets note stay empty and CanBeNegative lets temperature keep its -4. sizes and
    // lids have the same C++ type; only the IsArray mark makes an empty sizes a finding.
    static void Describe(TypeTable<Jar>& type) {
        type.Base<CheckedBehaviour>().TypeMarked(Requires<SoundEmitter>());
        type.Field("label", &Jar::label)
            .Field("weight", &Jar::weight)
            .Field("sizes", &Jar::sizes)
            .Marked(IsArray);
        type.Field("lids", &Jar::lids);
        type.Field("neighbour", &Jar::neighbour);
        type.Field("note", &Jar::note).Marked(CanBeEmpty);
        type.Field("temperature", &Jar::temperature).Marked(CanBeNegative);
        type.Field("clink", &Jar::clink).Marked(AutoLink);
    }

private:
    void OnAwake() override { awoke = true; }
};

using CheckedBehaviourTest = ShellTest;

TEST_F(CheckedBehaviourTest, EachFindingIsLoggedOnceAndStopsNothing) {
    // Jar must be registered before the YAML that names it is loaded.
    TypeRegistry::Instance().Add<Jar>();
    LoadObjects(R"(
- {name: Left, SoundEmitter: {}, Jar: {label: "", neighbour: Right}}
- {name: Right, active: false, SoundEmitter: {}, Jar: {weight: -0.5, sizes: [], lids: [], neighbour: Left}}
- {name: Bare, Jar: {}})");

    EXPECT_EQ(log.TakeErrors("label is empty in Jar on object Left."), 1);
    EXPECT_EQ(log.TakeErrors("weight is -0.5 in Jar on object Right."), 1);
    EXPECT_EQ(log.Count("sizes array empty in Jar on object Right."), 1);
    EXPECT_EQ(log.Count("lids array empty"), 0) << "an empty list is not judged, only an empty array";
    EXPECT_GT(log.TakeErrors("Component SoundEmitter is required by Jar on object Bare"), 0);
    // The YAML does not set clink; AutoLink fills it from the same object.
    EXPECT_EQ(On<Jar>("Left").clink, Named("Left").Get<SoundEmitter>());
    EXPECT_TRUE(On<Jar>("Left").awoke);
    // Right is inactive, so it does not wake, though its fields were checked all the same.
    EXPECT_FALSE(On<Jar>("Right").awoke);
}

} // namespace

} // namespace wenla
