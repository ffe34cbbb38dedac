/*
 * Reads a label, with null giving the empty one, and rejects it only when the present store is a
 * `PackStore` in which no pack carries it.
 */
#include "engine/content/content_keys.h"

#include "engine/assets/assets.h"
#include "engine/content/pack_store.h"
#include "engine/core/format.h"

namespace wenla {

void Codec<ContentLabel>::Read(const Value& value, ContentLabel& target, ReadContext&) {
    target.key = value.IsNull() ? std::string() : value.AsText();
    const auto* store = dynamic_cast<const PackStore*>(&Assets::Store());
    if (target && store && store->PacksLabelled(target.key).empty()) {
        value.Fail(Format("no pack has the label '{}'", target.key));
    }
}

} // namespace wenla
