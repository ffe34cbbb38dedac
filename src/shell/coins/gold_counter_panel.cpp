/*
 * Drives a coin panel through one animator bool. Showing also switches the object on, while hiding
 * leaves it active, since an inactive object could not play its slide out.
 */
#include "shell/coins/gold_counter_panel.h"

#include "engine/animation/animator.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/coins/text_gold_counter.h"

namespace wenla {

namespace {

constexpr std::string_view kShow = "Show";

} // namespace

void GoldCounterPanel::Describe(TypeTable<GoldCounterPanel>& type) {
    type.Base<WindowsManager>()
        .Required("goldCounterAnimator", &GoldCounterPanel::goldCounterAnimator)
        .Field("isActiveOnStart", &GoldCounterPanel::isActiveOnStart)
        // Before whatever shows it from a start of its own, such as the map paying a salon's reward.
        .Order(-1);
}

void GoldCounterPanel::Validate(ContentCheck& check) const {
    check.Expect(Owner().IsActive(),
                 "a coin panel is authored active; isActiveOnStart says whether it shows");
    if (goldCounterAnimator) {
        goldCounterAnimator->ExpectParameters(check, {kShow});
    }
}

void GoldCounterPanel::OnStart() {
    if (isActiveOnStart) {
        Show();
        return;
    }
    // The label has to register and take the balance before the object goes inactive below.
    if (const Ref<TextGoldCounter> label = Owner().FindBelow<TextGoldCounter>()) {
        label->InitTextCounter();
    }
    Hide();
    // ShowWindow does not switch the object off, so a panel that starts hidden is switched off
    // here; the next ShowWindow(true) switches it on again.
    Owner().SetActive(false);
}

void GoldCounterPanel::ShowWindow(bool stat, Ref<SceneObject>, bool, Callback<>) {
    shown = stat;
    if (stat) {
        Owner().SetActive(true);
    }
    goldCounterAnimator->SetBool(kShow, stat);
}

} // namespace wenla
