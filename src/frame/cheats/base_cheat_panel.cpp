/*
 * Registers opening and closing by name; derived panels take both over through
 * `Base<BaseCheatPanel>()`.
 */
#include "frame/cheats/base_cheat_panel.h"

#include "engine/types/type_table.h"

namespace wenla {

void BaseCheatPanel::Describe(TypeTable<BaseCheatPanel>& type) {
    type.Operation("Open", &BaseCheatPanel::Open).Operation("Close", &BaseCheatPanel::Close);
}

} // namespace wenla
