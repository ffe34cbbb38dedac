/// A padlock that can spring open.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class SoundEmitter;

class LockButton final : public Component {
public:
    /// With the trigger "unlock". Without one the lock just vanishes.
    Ref<Animator> animator;
    Ref<SoundEmitter> unlockClip;

    void DisableLock();

    static void Describe(TypeTable<LockButton>& type);
};

} // namespace wenla
