/*
 * Hands the tutorial classes to the registry it is given, in four batches, and keeps no state.
 */
#include "story/tutorial/tutorial_types.h"

#include "engine/types/type_registry.h"
#include "story/tutorial/check_need_items_slot_equipped.h"
#include "story/tutorial/fake_quest_system.h"
#include "story/tutorial/skip_tutor_button.h"
#include "story/tutorial/tuto_part.h"
#include "story/tutorial/tuto_part_activator.h"
#include "story/tutorial/tuto_part_popups.h"
#include "story/tutorial/tuto_part_press_button.h"
#include "story/tutorial/tuto_part_road_map.h"
#include "story/tutorial/tuto_part_scroll.h"
#include "story/tutorial/tutor_windows.h"
#include "story/tutorial/tutorial_tmp.h"

namespace wenla {

// One header can bring several of these types: tutor_windows.h declares FakeUnequipPanel,
// TutorLoadDollImage and BackGroundChooseHelper. WindowList has a Describe too but is not listed,
// being a plain struct held inside TutorialTMP and not a component.
void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<TutoPart, TutoDoScript, TutoPartActivator, SkipTutorButton, TestTutorRunner>();
    types.Add<TutoPartPressButton, TutoPartPressButtonOnScroll, TutoPartPressGroupButton, TutoPartScroll,
              TutoPartBackGroundScroll>();
    types.Add<TutoPartJustPopUp, TutoPartMoveToRewardRoom, TutoPartPressOnWorldTower, TutoPartRewardTarget,
              TutoPartShowAnimUntilEnd, TutoPartShowPopup, TutoPartShowOneTimeInCount>();
    types.Add<TutorialTMP, CheckNeedItemsSlotEquipped, FakeQuestSystem, FakeUnequipPanel, TutorLoadDollImage,
              BackGroundChooseHelper>();
}

} // namespace wenla
