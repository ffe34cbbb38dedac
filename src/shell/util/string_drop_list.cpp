/*
 * Stores a chosen name as a bare string through the string codec, so that only `str` reaches
 * content and the variants are not written.
 */
#include "shell/util/string_drop_list.h"

#include "engine/types/type_table.h"

namespace wenla {

void CutSceneList::Describe(TypeTable<CutSceneList>& type) {
    type.Field("cutScenes", &CutSceneList::cutScenes);
}

void Codec<StringDropList>::Read(const Value& value, StringDropList& target, ReadContext& context) {
    Codec<std::string>::Read(value, target.str, context);
}

Value Codec<StringDropList>::Write(const StringDropList& source, WriteStyle) {
    return source.str;
}

} // namespace wenla
