// The small companions of the tray and the tools, in the salons that use them.

#include "engine/physics/rope.h"
#include "engine/scene/scene_object.h"
#include "minigames/tasks/props/tube.h"
#include "support/game_test.h"

namespace wenla {
namespace {

class SalonCompanionsTest : public GameTest {
protected:
    SalonCompanionsTest() {
        // Each test starts 1.6 seconds after the salon has reached the stage "foam".
        Play("load SalonDentist\nuntil field Salon Dentistry.currentSequenceID foam\nwait 1.6");
    }
};

TEST_F(SalonCompanionsTest, TheMirrorLeansInOnceForEachToolThatIsTaken) {
    // The scale at rest is read before the first take, so the second pass shows that the growth
    // doesn't add up: it is rest * 1.05 again, not rest * 1.1025.
    const float rest = Find("Mirror").LocalScale().x;
    for (int take = 0; take < 2; ++take) {
        Play("down Toothbrush/Item\nmove Mirror/Foam");
        EXPECT_FLOAT_EQ(Find("Mirror").LocalScale().x, rest * 1.05f);
        Play("up\nwait 1");
        EXPECT_FLOAT_EQ(Find("Mirror").LocalScale().x, rest);
    }
}

TEST_F(SalonCompanionsTest, TheHoseComesOutOfTheTrayUnderTheShowerWhereverTheTrayHasSlid) {
    Find("Hose").SetActive(true);
    Play("wait 0.1");
    // The first tap slides the tray and the second slides it again, so the tap is compared with
    // the shower at two tray positions.
    for (const char* page : {"Circle1", "Circle0"}) {
        Play(std::string("tap ") + page + "\nwait 1.5");
        EXPECT_NEAR(Find("Hose/Tap").Position().x, Find("Tray/Window/Row/Page0/Shower").Position().x, 0.01f)
            << page;
    }
}

TEST_F(SalonCompanionsTest, TheHoseRidesOnTheShowerAndOutlivesItsCopy) {
    Play("down Toothbrush/Item\naim @ActionPoint\nmove Mirror/Foam\n"
         "rub Mirror/Foam until field Salon Dentistry.currentSequenceID rinse within 20\nup\nwait 1.6\n"
         "down Shower/Item\nmove Rinse\nwait 0.5");
    const Tube& hose = *Find("Hose").Get<Tube>();
    EXPECT_EQ(hose.connectorJoint->Parent()->Name(), "Socket");
    const float length = Distance(hose.connectorJoint->Position(), hose.anchorJoint->Position());
    // The joints share the scaled length evenly: with a coefficient of 1, a length of 6 and 12
    // points, each would get 0.5.
    const float share = hose.lineDistCoef * length / static_cast<float>(hose.points.size());
    EXPECT_NEAR(hose.points.front()->distance, share, 0.001f);
    EXPECT_EQ(hose.points.back()->distance, 0) << "the last joint sits on the tap";

    Play("up\nwait 1.5");
    // Checked with an assert because the next line dereferences the joint, which must have gone
    // back to the hose's own object when the shower was let go.
    ASSERT_TRUE(hose.connectorJoint);
    EXPECT_EQ(hose.connectorJoint->Parent(), &hose.Owner());
}

} // namespace
} // namespace wenla
