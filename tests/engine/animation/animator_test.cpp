/*
 * Runs an Animator or a ClipPlayer on a small object for a set number of frames, then checks the
 * fields it drives, the order of its callbacks and the errors that bad content gives. Tests load
 * the object, set parameters, call Step and read the results from Doll, its child Arm or the Diary
 * component. Diary gathers event calls and state callbacks in one string, so their order and
 * number can be compared at once. The expected values count sixty frames to a second.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/state_behaviour.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_registry.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

constexpr float kClose = 1e-3f;

class Diary final : public Component {
public:
    std::string text;
    std::string mood = "calm";

    void Write(const std::string& word) { text += word; }
    void Vanish() { Owner().DestroyNow(); }

    // These are the names that the YAML uses: Diary.mood in a track, Write and Vanish in an event.
    static void Describe(TypeTable<Diary>& type) {
        type.Field("mood", &Diary::mood)
            .Operation("Write", &Diary::Write)
            .Operation("Vanish", &Diary::Vanish);
    }
};

// Brackets a stay in a state, so "<>" is one complete visit. The animator's object must have a
// Diary.
class NotesState final : public StateBehaviour {
    void OnEnter(Animator& animator) override { animator.Get<Diary>()->Write("<"); }
    void OnExit(Animator& animator) override { animator.Get<Diary>()->Write(">"); }
};

// Deactivates the animated object from inside a transition, while the animator is still busy
// changing its state.
class HidesOnExit final : public StateBehaviour {
    void OnExit(Animator& animator) override { animator.Owner().SetActive(false); }
};

class AnimatorTest : public EngineTest {
protected:
    // The types must be registered before a test loads YAML that names them.
    AnimatorTest() { TypeRegistry::Instance().Add<Diary, NotesState, HidesOnExit>(); }

    /// The animated object, with a child, before its first frame.
    static std::string Doll(std::string_view animator) {
        // The position and scale are the base for relative tracks, and are not 0 and 1 so that
        // adding and multiplying show. The arm's pure red lets a test see that fading alpha leaves
        // the colour alone.
        return Format("{{name: Doll, active: false, at: [1, 2], scale: 2, Diary: {{}}, Animator: {},"
                      " children: [{{name: Arm, SpriteRenderer: {{color: '#FF0000'}}}}]}}",
                      animator);
    }
    Animator& Load(std::string_view animator) {
        LoadObjects("- " + Doll(animator));
        Named("Doll").SetActive(true);
        return On<Animator>("Doll");
    }
    static std::string& Written() { return On<Diary>("Doll").text; }
};

TEST_F(AnimatorTest, TracksSetAddToAndMultiplyAnyFieldAndFollowCodeThatMovesTheObject) {
    Load(R"({clip: {seconds: 1, ease: Linear, tracks: {
        at.y +: [0, 4], scale *: {0: 1, 1: [[3, 1], InQuad]}, "Arm:rotation": {0.25: 10, 0.75: 30},
        "Arm:alpha": [1, 0], Diary.mood: {0.4: glad}, "Arm:active": [true, true, true, false]}}})");
    Step(30);
    // Halfway, at.y has added 2 to its base of 2. InQuad turns 0.5 into 0.25, so the x factor is 1
    // + 2 * 0.25 = 1.5 and the scale 2 * 1.5 = 3, while y keeps its factor of 1. The arm's
    // rotation is midway between its keys of 10 and 30.
    EXPECT_NEAR(Distance(Named("Doll").Position(), {1, 4}), 0, kClose);
    EXPECT_NEAR(Distance(Named("Doll").LocalScale(), {3, 2}), 0, kClose);
    EXPECT_NEAR(Named("Arm").LocalRotation(), 20, kClose);
    EXPECT_NEAR(On<SpriteRenderer>("Arm").Alpha(), 0.5f, kClose);
    EXPECT_EQ(On<SpriteRenderer>("Arm").GetColor().g, 0);
    EXPECT_EQ(On<Diary>("Doll").mood, "glad");
    EXPECT_TRUE(Named("Arm").IsActive());

    // The position set by code becomes the new base, though the track had already added 2 to the
    // old one: at its end it adds its full 4 to 10, giving 14. No track drives x, which stays 7.
    Named("Doll").SetPosition({7, 10});
    Step(40);
    EXPECT_EQ(Named("Doll").Position(), (Vec2{7, 14}));
    EXPECT_FALSE(Named("Arm").IsActive());
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndFieldsGoBackWhenNoStateDrivesThem) {
    Animator& animator = Load(R"({machine: {parameters: {Wave: trigger, Ready: false, Row: 0}, states: {
        Idle: {when: {Wave and Ready: Waving}},
        Waving: {clip: {seconds: 0.5, tracks: {rotation: 45, Diary.mood: glad}}, then: Idle, behaviours: NotesState},
        Reading: {when: {Row != 2: {to: Idle, fade: 1}}, clip: {tracks: {at.x: 5}}, behaviours: NotesState}},
        any: {Row = 2: Reading}}})");
    // The trigger comes while Ready is still false, so it must stay set over the next five frames
    // until the transition can use it.
    animator.SetTrigger("Wave");
    // A parameter that the machine doesn't have must not disturb the run.
    animator.SetBool("Unknown", true);
    Step(5);
    animator.SetBool("Ready", true);
    // Setting a parameter doesn't change the state by itself; the change comes with the next Step.
    EXPECT_EQ(animator.StateName(), "Idle");
    Step(15);
    // All 15 frames count, including the one that makes the transition: 0.25 of the clip's 0.5
    // seconds.
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, kClose);
    EXPECT_EQ(Named("Doll").Rotation(), 45);
    // The clip ends after 15 of these frames and Idle follows. Idle drives nothing, so rotation
    // and mood go back to what they were before Waving.
    Step(20);
    EXPECT_EQ(Named("Doll").Rotation(), 0);
    EXPECT_EQ(On<Diary>("Doll").mood, "calm");

    animator.SetInt("Row", 2);
    Step(10);
    animator.SetInt("Row", 0);
    Step(30);
    // Halfway through the fade of one second, x is midway between the clip's 5 and the base of 1.
    // The second ">" is already written, so OnExit comes when the fade starts, not when it ends.
    EXPECT_NEAR(Named("Doll").Position().x, 3, kClose);
    EXPECT_EQ(Written(), "<><>");
}

TEST_F(AnimatorTest, DisablingFreezesItAndDeactivatingStartsItOverButKeepsWhatIsSetMeanwhile) {
    Animator& animator = Load(R"({machine: {parameters: {Open: false}, states: {
        Shut: {when: {Open: Opening}},
        Opening: {clip: {ease: Linear, tracks: {rotation: {0: 0, 1: 60}}}},
        Hiding: {clip: {seconds: 0.1}, then: Opening, behaviours: HidesOnExit}}}})");
    animator.SetBool("Open", true);
    Step(10);
    animator.SetEnabled(false);
    Step(10);
    animator.SetEnabled(true);
    Step(10);
    // The clip turns one degree a frame, and the ten frames spent disabled add nothing: 10 + 10.
    EXPECT_NEAR(Named("Doll").Rotation(), 20, kClose);

    // Hiding lasts six frames, and leaving it deactivates the doll in the middle of the change to
    // Opening. That starts the machine over: the state is Shut, the first listed, and Open is
    // false again.
    animator.Play("Hiding");
    Step(10);
    EXPECT_FALSE(Named("Doll").IsActive());
    EXPECT_EQ(animator.StateName(), "Shut");
    EXPECT_FALSE(animator.GetBool("Open"));

    // Played while the doll is inactive, this must survive the activation, which would otherwise
    // begin at Shut. One frame then gives one degree.
    animator.Play("Opening");
    Named("Doll").SetActive(true);
    Step();
    EXPECT_NEAR(Named("Doll").Rotation(), 1, kClose);
}

TEST_F(AnimatorTest, EventsFireOnceAPassInOrderAndMayDestroyTheAnimator) {
    // With no seconds given, the last event at 0.5 sets the length, and events fire by their time
    // though they are listed out of order.
    Animator& animator = Load(R"({machine: {states: {
        Loop: {clip: {loop: true, events: {0.5: {call: Write, with: b}, 0: {call: Diary.Write, with: a}}}},
        End: {clip: {events: {0.1: [Vanish, {call: Write, with: late}]}}, then: Loop}}}})");
    Step(70);
    // Seventy frames are about 1.17 seconds: "a" fires at 0, 0.5 and 1, and "b" at the end of the
    // first two passes.
    EXPECT_EQ(Written(), "ababa");
    animator.Play("End");
    // Vanish destroys the doll while another call of the same event is still to come. The animator
    // reference must not be used after this, so the check goes by name.
    Step(10);
    EXPECT_FALSE(World::FindNamed("Doll"));
}

TEST_F(AnimatorTest, FloatsBlendPosesAndScrubClips) {
    Animator& animator = Load(R"({machine: {parameters: {X: 0, Y: 0}, states: {
        Line: {blend: X, poses: [{at: -1, clip: {tracks: {rotation: -30}}}, {at: 0, clip: {}},
                                 {at: 1, clip: {tracks: {rotation: 60}}}]},
        Plane: {blend: [X, Y], poses: [{at: [0, 0], clip: {}}, {at: [1, 0], clip: {tracks: {rotation: 10}}},
                                       {at: [0, 1], clip: {tracks: {rotation: 80}}}]},
        Peel: {scrub: X, clip: {ease: Linear, tracks: {rotation: {0: 0, 4: 40}}}}}}})");
    // Line mixes the two nearest poses, so -0.5 gives half of -30 and 0.25 a quarter of 60; beyond
    // the last pose, 9 holds at 60. Peel takes X as a fraction of its clip of four seconds: 0.75
    // is second 3, or 30 degrees. It stays there over several frames, as X and not time places it.
    const std::tuple<const char*, Vec2, float> cases[] = {
        {"Line", {-0.5f, 0}, -15}, {"Line", {0.25f, 0}, 15}, {"Line", {9, 0}, 60},    {"Plane", {0, 1}, 80},
        {"Plane", {1, 0}, 10},     {"Peel", {0.75f, 0}, 30}, {"Peel", {0.25f, 0}, 10}};
    for (const auto& [state, values, rotation] : cases) {
        animator.Play(state);
        animator.SetFloat("X", values.x);
        animator.SetFloat("Y", values.y);
        Step(3);
        EXPECT_NEAR(Named("Doll").Rotation(), rotation, kClose) << state << values.ToText();
    }
}

TEST_F(AnimatorTest, AClipPlayerRunsByItselfOrIsSampledByHand) {
    store.AddYaml("clips.yaml", "Turn: {asset: MotionClip, ease: Linear, tracks: {rotation: {0: 0, 1: 60}},"
                                " events: {1: {call: Write, with: end}}}");
    LoadObjects("- {name: Doll, Diary: {}, ClipPlayer: {clips: [clips#Turn], speed: 0, playOnEnable: true}}");
    ClipPlayer& player = On<ClipPlayer>("Doll");
    // At speed 0 the time moves only by hand. Sample applies the pose at 0.5, which is 30 degrees,
    // and a second of frames leaves it there.
    player.time = 0.5f;
    player.Sample();
    Step(60);
    EXPECT_EQ(Named("Doll").Rotation(), 30);
    // Half a second is left and sixty frames run past it, so the player stops on the last pose,
    // and the event placed exactly at the end still fires once.
    player.speed = 1;
    Step(60);
    EXPECT_EQ(Named("Doll").Rotation(), 60);
    EXPECT_EQ(Written(), "end");
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AnimatorTest, MistakesFailTheBakeWithTheirPlace) {
    // Diary is a registered type, so the last case fails for its kind and not for an unknown name.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "either a machine or a clip"},
        {"{clip: {tracks: {rotaton: 1}}}", "no field 'rotaton'; did you mean 'rotation'"},
        {"{clip: {tracks: {at.z: 1}}}", "no part of the field"},
        {"{clip: {tracks: {Dairy.mood: x}}}", "unknown type 'Dairy'"},
        {"{clip: {tracks: {'Leg:rotation': 1}}}", "no child 'Leg'"},
        {"{clip: {tracks: {'Arm:Diary.mood': x}}}", "no Diary on that object"},
        {"{clip: {tracks: {active +: true}}}", "can be relative"},
        {"{clip: {tracks: {at: [1, 2]}}}", "needs 'seconds'"},
        {"{clip: {tracks: {rotation: {1: 0, 0.5: 1}}}}", "not in order"},
        {"{clip: {seconds: 1, events: {2: Vanish}}}", "after its end"},
        {"{clip: {events: {1: Wrte}}}", "no such operation"},
        {"{clip: {events: {1: Write}}}", "takes an argument"},
        {"{machine: {states: {A: {when: {Go: A}}}}}", "unknown parameter 'Go'"},
        {"{machine: {states: {A: {then: B}}}}", "unknown state 'B'"},
        {"{machine: {parameters: {X: 0}, states: {A: {when: {X >= 1: A}}}}}", "not a parameter compared"},
        {"{machine: {parameters: {X: 0}, states: {A: {blend: X}}}}", "two or more 'poses'"},
        {"{machine: {states: {A: {behaviours: Diary}}}}", "not a state behaviour"}};
    int number = 0;
    for (const auto& [animator, expected] : cases) {
        const std::string id = Format("case{}", ++number);
        store.AddYaml(id + ".scene.yaml", "objects:\n- " + Doll(animator));
        const std::string errors = Join(Assets::Check(id), "\n");
        EXPECT_TRUE(Contains(errors, id + ".scene.yaml:2") && Contains(errors, expected))
            << animator << ": " << errors;
    }
}

} // namespace
} // namespace wenla
