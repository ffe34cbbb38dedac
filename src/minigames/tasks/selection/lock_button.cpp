/*
 * Stops the lock from catching the pointer, plays the sound, and then starts the opening animation
 * or, without an animator, switches the object off.
 */
#include "minigames/tasks/selection/lock_button.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_emitter.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"
#include "shell/sound/sfx.h"

namespace wenla {

void LockButton::Describe(TypeTable<LockButton>& type) {
    type.Field("animator", &LockButton::animator)
        .Field("unlockClip", &LockButton::unlockClip)
        .Operation("DisableLock", &LockButton::DisableLock);
}

void LockButton::DisableLock() {
    // With an animator the object stays active here, so its image has to let presses through.
    if (const Ref<UiImage> image = Get<UiImage>()) {
        image->catchesPointer = false;
    }
    Sfx::Play(unlockClip, true);
    if (animator) {
        animator->SetTrigger("unlock");
    } else {
        Owner().SetActive(false);
    }
}

} // namespace wenla
