/// A napkin that crumples as it wipes, and is thrown away when it is let go.
#pragma once

#include "minigames/frame/tools/dedicated_controlled_item.h"

namespace wenla {

class SoundClip;

class NapkinControlledItem final : public DedicatedControlledItem {
public:
    Ref<SceneObject> dirtyParticles;
    Ref<SceneObject> cleanParticles;
    Ref<SceneObject> napkin;
    Ref<SceneObject> crumpledNapkin;
    Ref<SoundClip> crumpleSound;

    bool dirty = false;

    void Crumple();
    void ReturnItem() override;

    static void Describe(TypeTable<NapkinControlledItem>& type);

private:
    void RustleIfFlat() const;
};

} // namespace wenla
