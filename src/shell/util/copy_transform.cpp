/*
 * Moves its object to `parent`'s world position at every update, and leaves it where it stands
 * while `parent` is empty.
 */
#include "shell/util/copy_transform.h"

#include "engine/types/type_table.h"

namespace wenla {

void CopyTransform::Describe(TypeTable<CopyTransform>& type) {
    type.Required("parent", &CopyTransform::parent);
}

void CopyTransform::OnUpdate() {
    if (parent) {
        SetPosition(parent->Position());
    }
}

} // namespace wenla
