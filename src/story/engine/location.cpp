/*
 * Lists a place's fields for the type table, under the names that content uses.
 */
#include "story/engine/location.h"

#include "engine/types/type_table.h"

namespace wenla {

void Location::Describe(TypeTable<Location>& type) {
    type.Field("locationName", &Location::locationName)
        .Field("scene", &Location::scene)
        .Field("locked", &Location::locked);
}

} // namespace wenla
