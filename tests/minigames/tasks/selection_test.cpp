/*
 * Checks a slot that shows one variant of its objects at a time. Choosing an id switches that
 * variant's objects on and the other's off; a separate activation then shows their inactive
 * children as well.
 */
#include "minigames/tasks/selection/put_with_choose.h"
#include "minigames/tasks/zones/pass_zone.h"
#include "support/engine_test.h"

namespace wenla {
namespace {

class SelectionTest : public EngineTest {
protected:
    SelectionTest() {
        LoadObjects(R"([{name: Slot,
            PutWithChoose: {slotId: Lipstick, passZonesForCure: [Path], needShowAllChildConeection: true,
                connections: [{id: "0", itemObj: [Red], onSceneObj: [Stain]}, {id: "1", itemObj: [Pink]}]},
            children: [{name: Red, active: false, children: [{name: Gloss, active: false}]},
                {name: Pink}, {name: Stain, active: false, children: [{name: Drop, active: false}]}]},
            {name: Path, PassZone: {wayPointsParent: .}, children: [{name: From}, {name: To, at: [1, 0]}]}])");
    }
};

TEST_F(SelectionTest, AChoiceShowsItsVariantHandsOnThePassZonesAndShowsTheVariantWholeOnActivation) {
    PutWithChoose& slot = On<PutWithChoose>("Slot");
    slot.SetItem("0");
    EXPECT_TRUE(Named("Red").IsActive() && Named("Stain").IsActive());
    EXPECT_FALSE(Named("Pink").IsActive());
    // Path is listed on the slot and on neither connection, so both must have received it from
    // there, including the one not chosen.
    for (const PartConnection& variant : slot.connections) {
        ASSERT_EQ(variant.passZonesForCure.size(), 1u);
        EXPECT_EQ(variant.passZonesForCure.front(), Named("Path").Get<PassZone>());
    }

    // Gloss and Drop are inactive themselves, so switching on their parents was not enough to show
    // them.
    slot.ActivateSelf();
    EXPECT_TRUE(Named("Gloss").IsActive());
    EXPECT_TRUE(Named("Drop").IsActive());
}

} // namespace
} // namespace wenla
