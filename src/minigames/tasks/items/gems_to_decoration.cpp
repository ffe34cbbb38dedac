#include "minigames/tasks/items/gems_to_decoration.h"

#include "engine/audio/sound_emitter.h"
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
    std::rotate(itemsToHandle.begin(), itemsToHandle.begin() + IndexOf(itemsToHandle, &item),
                itemsToHandle.end());
    itemsToHandle.erase(itemsToHandle.begin());
    MiniGamesWithTable::corRunner().StartRoutine(RevealTheRest());
    gIOnScroll->HideItemInGame(true);
}

Routine GemsToDecoration::RevealTheRest() {
    const float interval =
        kRevealShare * endCurePlayTime / static_cast<float>(Max(Count(itemsToHandle) - 1, 1));
    for (const Ref<SceneObject>& gem : std::exchange(itemsToHandle, {})) {
        co_await Seconds(interval);
        gem->SetActive(true);
        Sfx::Play(putGemSound, /*dontRestart=*/true);
    }
    EndTask();
}

void BraceletStoneParticlesActivator::Describe(TypeTable<BraceletStoneParticlesActivator>& type) {
    type.Required("particles", &BraceletStoneParticlesActivator::particles);
}

void BraceletStoneParticlesActivator::OnEnabled() {
    if (activated_) {
        particles->Play();
    }
}

void BraceletStoneParticlesActivator::OnUpdate() {
    for (const Ref<SceneObject>& stone : stones_) {
        if (!activated_ && stone && stone->IsActive()) {
            activated_ = true;
            particles->Play();
        }
    }
}

} // namespace wenla
