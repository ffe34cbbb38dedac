/*
 * Puts the message in the text and triggers the animation, provided that some toast has woken.
 */
#include "shell/fx/toast_message.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

void ToastMessage::Describe(TypeTable<ToastMessage>& type) {
    type.Required("anim", &ToastMessage::anim)
        .Required("messageText", &ToastMessage::messageText)
        .Operation("Show", &ToastMessage::Show);
}

void ToastMessage::Show(const std::string& message) {
    if (!Inst) {
        Log::Error("Tray to show toast when it not initialized! message: '{0}'", message);
        return;
    }
    // The text is set before the trigger, so the animation does not start with the previous
    // message.
    messageText->SetText(message);
    anim->SetTrigger("Show");
}

} // namespace wenla
