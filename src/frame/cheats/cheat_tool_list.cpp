/*
 * Describes a list's content and checks that each id in it leads to an existing asset, at the
 * address the tool will load.
 */
#include "frame/cheats/cheat_tool_list.h"

#include "engine/assets/assets.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "frame/cheats/cheat_service.h"

namespace wenla {

void CheatToolList::Describe(TypeTable<CheatToolList>& type) {
    type.Field("order", &CheatToolList::order).Required("cheatToolList", &CheatToolList::cheatToolList);
}

// Reports each failing id separately, with its full address, so one pass shows all the broken
// entries of a list. An empty list passes.
void CheatToolList::Validate(ContentCheck& check) const {
    for (const std::string& id : cheatToolList) {
        const std::string address = CheatService::PanelAddress(id);
        check.Expect(Assets::Exists(address), "no panel has the address '{}'", address);
    }
}

} // namespace wenla
