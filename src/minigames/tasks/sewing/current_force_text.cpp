/*
 * Looks up the sewing machine and its own text once at the start, then rewrites the text each
 * frame while the machine is active; afterwards the last value stays.
 */
#include "minigames/tasks/sewing/current_force_text.h"

#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/ui_text.h"
#include "minigames/tasks/sewing/sewing_machine.h"

namespace wenla {

void CurrentForceText::OnStart() {
    machine_ = World::Find<SewingMachine>(Search::IncludeInactive);
    text_ = Get<UiText>();
}

void CurrentForceText::OnUpdate() {
    if (text_ && machine_ && machine_->active) {
        text_->SetText(Format("CurrentForce: {}", machine_->currentForce));
    }
}

} // namespace wenla
