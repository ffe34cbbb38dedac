/*
 * Lets the player place one gem and reveals the rest on a timer; a separate component starts
 * particles when a stone shows. CheckZone passes the first gem under the tool to HandleItem, which
 * takes it off itemsToHandle, starts RevealTheRest and hides the tool. The routine then empties
 * the list and ends the task.
 */
#include "minigames/tasks/items/gems_to_decoration.h"

#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/render/particle_effect.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "shell/sound/sfx.h"

#include <algorithm>

namespace wenla {

namespace {

/// Of `endCurePlayTime`.
constexpr float kRevealShare = 0.7f;

} // namespace

void GemsToDecoration::Describe(TypeTable<GemsToDecoration>& type) {
    type.Base<ItemsHandleTask>().Field("putGemSound", &GemsToDecoration::putGemSound);
}

void GemsToDecoration::CheckZone() {
    if (!TakeTick(TickOfAPart())) {
        return;
    }
    if (const std::vector<Ref<SceneObject>> gems = ItemsUnderTool(); !gems.empty()) {
        HandleItem(*gems.front());
    }
}

void GemsToDecoration::HandleItem(SceneObject& item) {
    item.SetActive(true);
    Sfx::Play(putGemSound, /*dontRestart=*/true);
    // Turns the list so that the placed gem comes first and can be dropped: with c set in a, b, c,
    // d, the rest follow as d, a, b. The gem must be in the list. All this precedes the routine,
    // which takes its interval from what is left.
    std::rotate(itemsToHandle.begin(), itemsToHandle.begin() + IndexOf(itemsToHandle, &item),
                itemsToHandle.end());
    itemsToHandle.erase(itemsToHandle.begin());
    MiniGamesWithTable::corRunner().StartRoutine(RevealTheRest());
    gIOnScroll->HideItemInGame(true);
}

// The sound is asked for every frame, so that it runs on until the last gem is out.
Routine GemsToDecoration::RevealTheRest() {
    // With a single gem left the interval would have no end, and the task would never finish.
    const float interval =
        kRevealShare * endCurePlayTime / static_cast<float>(Max(Count(itemsToHandle) - 1, 1));
    // With an endCurePlayTime of 3 and four gems left, the interval is 0.7 * 3 / 3 = 0.7, so they
    // show at about 0.7, 1.4, 2.1 and 2.8 seconds.
    for (float wait = interval;; co_await NextFrame()) {
        if (itemsToHandle.empty()) {
            EndTask();
            co_return;
        }
        wait -= Time::Delta();
        if (wait <= 0) {
            wait = interval;
            const Ref<SceneObject> gem = itemsToHandle.front();
            itemsToHandle.erase(itemsToHandle.begin());
            gem->SetActive(true);
        }
        Sfx::Play(putGemSound, /*dontRestart=*/true);
    }
}

void BraceletStoneParticlesActivator::Describe(TypeTable<BraceletStoneParticlesActivator>& type) {
    type.Required("particles", &BraceletStoneParticlesActivator::particles);
}

void BraceletStoneParticlesActivator::OnEnabled() {
    // Enabling it again restarts a glitter that has begun; before the first stone shows, it does
    // nothing.
    if (activated_) {
        particles->Play();
    }
}

void BraceletStoneParticlesActivator::OnUpdate() {
    for (const Ref<SceneObject>& stone : stones_) {
        // The flag is tested inside the loop, so several stones shown in one frame start the
        // particles once.
        if (!activated_ && stone && stone->IsActive()) {
            activated_ = true;
            particles->Play();
        }
    }
}

} // namespace wenla
