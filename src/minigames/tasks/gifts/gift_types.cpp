/*
 * Hands the gift types to the registry in one Add call; a new type that joins that list becomes
 * one that content can name.
 */
#include "minigames/tasks/gifts/gift_types.h"

#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/gifts/box.h"
#include "minigames/tasks/gifts/gift_store.h"
#include "minigames/tasks/gifts/gift_store_table.h"
#include "minigames/tasks/gifts/present.h"
#include "minigames/tasks/gifts/select_present_task.h"

namespace wenla {

void RegisterGiftTypes(TypeRegistry& types) {
    types.Add<GiftStore, GiftStoreTable, SelectPresentTask, Present, Box>();
}

} // namespace wenla
