/// Reads an `Embedded` field. Included by the source file that describes one.
#pragma once

#include "engine/animation/embedded.h"
#include "engine/assets/assets.h"
#include "engine/types/type_table.h"

namespace wenla {

template <class T>
struct Codec<Embedded<T>> : Codec<Ref<T>> {
    static void Read(const Value& value, Embedded<T>& target, ReadContext& context) {
        if (!value.IsMap()) {
            return Codec<Ref<T>>::Read(value, target, context);
        }
        target = Assets::Create<T>();
        target->SetWrittenAt(value.WrittenAt());
        TypeOf<T>().ReadFields(value, target.GetObject(), context);
        target->OnLoaded();
    }
};

} // namespace wenla
