/*
 * Checks the moving parts of the doll in the real room: blinking, gaze, lip movement, and the
 * registry through which followers find their anchors. The first tests equip items or start a
 * clip, let frames run through Play, and look at what the scene shows. The last one talks to
 * DollBones directly, where lookups go through maps built from lists, so the order of lookups,
 * additions and removals decides what is found.
 */
#include "dressup/rig/doll_bones.h"
#include "dressup/rig/lipsync.h"
#include "dressup/rig/shift_riging.h"
#include "dressup/rig/tracking_point.h"
#include "dressup/room_test.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/type_table.h"

#include <set>

namespace wenla {

namespace {

using RigTest = RoomTest;

TEST_F(RigTest, AnyEyesBlinkAndAnyIrisesFollowHerGaze) {
    EnterRoom();
    Wenla().EquipItem(Item("eyes_gold"));
    Wenla().EquipItem(Item("irises_rose"));
    Play("until visible eyes_gold/Blink within 8\nuntil not visible eyes_gold/Blink within 0.3");
    // The layer has to pass 0.04 to one side and then 0.03 to the other, so a gaze that drifts one
    // way only would fail.
    Play("until field irises_rose/Layer SceneObject.at.0 > 0.04 within 11\n"
         "until field irises_rose/Layer SceneObject.at.0 < -0.03 within 11");
}

TEST_F(RigTest, HerMouthWaitsForALateClipToBeMeasuredAndThenFollowsIt) {
    EnterRoom();
    const Ref<SoundClip> voice = Assets::Load<SoundClip>("voice_hello");
    Wenla().Get<SoundEmitter>()->clip = voice;
    // Giving the emitter a clip does not move her mouth by itself; the smile stays until Say is
    // called.
    Play("wait 0.2\nexpect visible Calm/Smile");

    Wenla().Get<Lipsync>()->Say(*voice);
    std::set<std::string> mouths;
    // 120 steps of 0.016 s cover 1.92 s. Exactly one mouth may show in each, and the set keeps
    // each name once, so its size counts the different shapes.
    for (int frame = 0; frame < 120; ++frame) {
        Play("wait 0.016");
        const auto shown = Find("lips_natural/Calm").FindAllBelow<SpriteRenderer>();
        ASSERT_EQ(shown.size(), 1u);
        mouths.insert(shown[0]->Name());
    }
    EXPECT_GE(mouths.size(), 3u);
    Play("expect visible Calm/Smile");
}

TEST_F(RigTest, TheRegistryFindsByNameThroughMapsThatItDropsRatherThanEdits) {
    EnterRoom();
    DollBones& bones = *DollBones::Inst();
    Play("wait 0.1");
    const Ref<TrackingPoint> gaze = bones.GetAnchor("Gaze");
    ASSERT_TRUE(gaze);

    // A namesake takes its place and drops the map; a new name only joins the list.
    TrackingPoint& namesake = World::Create("Namesake").Add<TrackingPoint>();
    namesake.name = "Gaze";
    namesake.zeroPoint = namesake.Owner();
    Play("wait 0.1");
    // This lookup also makes a new map, one without the stranger that is added next.
    EXPECT_EQ(bones.GetAnchor("Gaze"), &namesake);
    TrackingPoint& stranger = World::Create("Stranger").Add<TrackingPoint>();
    stranger.name = "Elsewhere";
    stranger.zeroPoint = stranger.Owner();
    Play("wait 0.1");
    EXPECT_FALSE(bones.GetAnchor("Elsewhere"));
    // Drops the map, so the next lookup builds it from the list, which already holds the stranger.
    bones.RemoveAnchor();
    EXPECT_EQ(bones.GetAnchor("Elsewhere"), &stranger);

    // A follower that goes leaves the list, and the map that a lookup made, so that its successor is found.
    const auto follow = [] {
        ShiftRiging& follower = World::Create("Strand").Add<ShiftRiging>();
        follower.anchorName = "Gaze";
        return Ref<ShiftRiging>(follower);
    };
    const Ref<ShiftRiging> before = follow();
    // Followers are found by the name of their scene object, not by anchorName. The lookup has to
    // come before the Destroy, as it makes the map that must later let go of this follower.
    ASSERT_EQ(bones.GetShifts("Strand"), before);
    before->Owner().Destroy();
    Play("wait 0.1");
    const Ref<ShiftRiging> after = follow();
    EXPECT_EQ(bones.GetShifts("Strand"), after);
    // The null test comes first because Name() can be read only through a Ref that still points to
    // a follower.
    EXPECT_EQ(std::count_if(
                  bones.shifts.begin(), bones.shifts.end(),
                  [](const Ref<ShiftRiging>& follower) { return follower && follower->Name() == "Strand"; }),
              1);
}

} // namespace

} // namespace wenla
