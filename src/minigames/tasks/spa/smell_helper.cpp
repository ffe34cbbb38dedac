/*
 * Takes the aroma oil from the choice to the end of its task. `Choose` closes the panel, colours
 * the particle effects and swaps the bottles on the table; `DropOil` later plays the animation and
 * ends the task when its wait is over. The effects are played separately through `PlayParticles`,
 * so the colour must be set before they start.
 */
#include "minigames/tasks/spa/smell_helper.h"

#include "dressup/choices/story_mod_selector.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_effect.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_cure.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/tasks/spa/chosen_variant.h"
#include "shell/fx/animation_call_back_handler.h"

namespace wenla {

using StoryDoll::AvailableSlots;
using StoryDoll::StoryModSelector;

namespace {

constexpr const char* kIsOpen = "IsOpen";
constexpr const char* kDropOil = "dropOil";

} // namespace

void SmellHelper::Describe(TypeTable<SmellHelper>& type) {
    using Self = SmellHelper;
    type.Field("particlesOnComplete", &Self::particlesOnComplete)
        .Required("choosePanel", &Self::choosePanel)
        .Required("oil", &Self::oil)
        .Required("colors", &Self::colors)
        .Required("cure", &Self::cure)
        .Required("openOilOnTable", &Self::openOilOnTable)
        .Required("closedOilOnTable", &Self::closedOilOnTable)
        .State("chosen", &Self::chosen)
        .Operation("Choose", &Self::Choose)
        .Operation("DropOil", &Self::DropOil)
        .Operation("PlayParticles", &Self::PlayParticles);
}

void SmellHelper::Validate(ContentCheck& check) const {
    // `Choose` uses both components without testing them, so the content has to provide them.
    check.Expect(choosePanel->Get<Animator>() && choosePanel->Get<AnimationCallBackHandler>(),
                 "choosePanel needs an Animator and an AnimationCallBackHandler");
    const Ref<Animator> animator = oil->FindAbove<Animator>();
    // `Expect` hands back its condition, so the state is looked for only if an animator was found.
    if (check.Expect(static_cast<bool>(animator), "oil needs an Animator on it or above it")) {
        animator->ExpectStates(check, {kDropOil});
    }
}

void SmellHelper::Choose() {
    if (std::exchange(chosen, true)) {
        return;
    }
    // The listener is added before the closing animation is triggered. The panel is switched off
    // only when that animation exits, as doing it at once would cut the closing short.
    choosePanel->Get<AnimationCallBackHandler>()->onAnimationExit.Add(
        *this, [this] { choosePanel->SetActive(false); });
    choosePanel->Get<Animator>()->SetBool(kIsOpen, false);
    // The saved slot number picks the colour, and one that `colors` lacks falls back to the first:
    // with three colours, 2 gives the third, while -1 or 3 gives the first.
    const Color scent = ChosenVariant(colors, StoryModSelector::instance->GetSlotID(AvailableSlots::Oil));
    for (const Ref<ParticleEffect>& effect : particlesOnComplete) {
        // Replaces the effect's whole list of colours, so nothing of its former palette remains.
        effect->colors = {scent};
    }
    oil->SetActive(false);
    closedOilOnTable->SetActive(false);
    openOilOnTable->SetActive(true);
}

void SmellHelper::DropOil() {
    HintProvider::DropHint();
    StartRoutine(Dropping(oil->FindAbove<Animator>()));
}

Routine SmellHelper::Dropping(Ref<Animator> animator) {
    animator->Play(kDropOil);
    // The state asked for by `Play` is read a frame later, so that the animator has had time to
    // enter it; read at once, the length could be that of the state before.
    co_await NextFrame();
    co_await Seconds(animator->StateSeconds() * Abs(animator->StateSpeed()));
    cure->EndTask();
}

void SmellHelper::PlayParticles(int number) {
    // A number outside the list throws, since `at` checks the range.
    particlesOnComplete.at(number)->Play();
}

} // namespace wenla
