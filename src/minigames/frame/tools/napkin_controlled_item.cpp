/*
 * Swaps a flat napkin for a crumpled one and picks its parting particles by whether that ever
 * happened. Crumple() sets dirty, and ReturnItem() reads it and then destroys the whole object, so
 * no flight back is left to make.
 */
#include "minigames/frame/tools/napkin_controlled_item.h"

#include "engine/audio/sound_clip.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/sound/sfx.h"

namespace wenla {

void NapkinControlledItem::Describe(TypeTable<NapkinControlledItem>& type) {
    using Self = NapkinControlledItem;
    type.Base<DedicatedControlledItem>()
        .Field("dirtyParticles", &Self::dirtyParticles)
        .Field("cleanParticles", &Self::cleanParticles)
        .Required("napkin", &Self::napkin)
        .Required("crumpledNapkin", &Self::crumpledNapkin)
        .Field("crumpleSound", &Self::crumpleSound)
        .State("dirty", &Self::dirty);
}

void NapkinControlledItem::RustleIfFlat() const {
    if (crumpleSound && napkin->IsActive()) {
        Sfx::Play(crumpleSound);
    }
}

void NapkinControlledItem::Crumple() {
    // Must precede the swap, as the sound depends on the flat napkin still being active. A second
    // Crumple(), or a return after crumpling, is therefore silent.
    RustleIfFlat();
    napkin->SetActive(false);
    crumpledNapkin->SetActive(true);
    dirty = true;
}

void NapkinControlledItem::ReturnItem() {
    RustleIfFlat();
    if (const Ref<SceneObject>& particles = dirty ? dirtyParticles : cleanParticles) {
        // Spawned as an object of its own, so it is not destroyed with the napkin below.
        World::InstantiateAt(*particles, Position()).SetRotation(0);
    }
    DedicatedControlledItem::ReturnItem();
    Owner().Destroy();
}

} // namespace wenla
