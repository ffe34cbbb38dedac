/*
 * Moves whole described instances to and from documents, and keeps the tables that find a type by
 * its C++ type or by its name. A description is built by `NewTypeInfo`, then `Inherit` if there is
 * a base, then `AddField` and `AddOperation`. After that the reading, writing and copying methods
 * walk `fields`, let `visit` supply the address of each value, and leave the conversion to its
 * `FieldKind`. Descriptions point to one another and are registered by address, so they have to
 * stay where they were made.
 */
#include "engine/types/type_info.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"
#include "engine/core/type_name.h"
#include "engine/types/content_check.h"
#include "engine/types/type_registry.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeindex>
#include <unordered_map>

namespace wenla {

namespace {

std::unordered_map<std::type_index, TypeInfo>& DescribedTypes() {
    // Made on first use, so descriptions may be built during static initialisation. This map does
    // not move its elements as it grows, which keeps pointers to them valid.
    static std::unordered_map<std::type_index, TypeInfo> types;
    return types;
}

// `std::less<>` allows a search by `string_view` without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& NamedTypes() {
    static std::map<std::string, const TypeInfo*, std::less<>> types;
    return types;
}

template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.name == name; });
    // Points into the vector, so the result holds only until an entry is added or removed.
    return found == entries.end() ? nullptr : &*found;
}

/// A subclass may describe again what its base did.
template <class Entry>
void AddNamed(std::vector<Entry>& entries, Entry entry) {
    // The new entry goes to the end and not to the old place: with `a` and `b` from the base,
    // describing `a` again gives `b`, `a`. Fields are written in that order.
    std::erase_if(entries, [&](const Entry& old) { return old.name == entry.name; });
    entries.push_back(std::move(entry));
}

bool IsBlank(const Value& value) {
    // `none`, an empty text and an empty list count as not given; 0 and false count as given.
    return detail::IsNone(value) || value == Value("") || value == Value::List();
}

[[noreturn]] void FailUnknownField(const TypeInfo& type, const Value::Member& member) {
    std::vector<std::string> names;
    for (const FieldInfo& field : type.fields) {
        // State cannot be set from a document, so it is not suggested.
        if (field.role != FieldInfo::Role::State) {
            names.push_back(field.name);
        }
    }
    member.value.Fail(Format("{} has no field '{}'{}", type.name, member.key, Suggestion(member.key, names)));
}

} // namespace

bool FieldInfo::HasMarker(std::string_view marker) const {
    return Contains(markers, marker);
}

Value FieldInfo::Read(const Object& object, WriteStyle style) const {
    Value result;
    // `visit` takes a mutable object, hence the cast; `write` sees the value as const. The flag is
    // false wherever a value is only looked at and true wherever it may be changed.
    visit(const_cast<Object*>(&object), false, [&](void* value) { result = kind->write(value, style); });
    return result;
}

std::vector<Object*> FieldInfo::References(const Object& object) const {
    std::vector<Object*> targets;
    if (kind->references) {
        visit(const_cast<Object*>(&object), false, [&](void* value) { targets = kind->references(value); });
    }
    // Empty references are dropped, so positions here need not match those in the field's list.
    std::erase(targets, nullptr);
    return targets;
}

void FieldInfo::Link(Object& object, const std::vector<Object*>& targets) const {
    if (!kind->link) {
        throw std::logic_error(Format("the field '{}' holds no references", name));
    }
    visit(&object, true, [&](void* value) { kind->link(value, targets); });
}

void FieldInfo::ExpectType(const std::type_info& type) const {
    // The type must be exactly the same; a derived or convertible one is refused.
    if (*kind->type != type) {
        throw std::logic_error(
            Format("the field '{}' holds {}, not {}", name, TypeName(*kind->type), TypeName(type)));
    }
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
    return FindNamed(operations, operationName);
}

bool TypeInfo::HasMarker(std::string_view marker) const {
    return Contains(markers, marker);
}

bool TypeInfo::Is(std::string_view typeName) const {
    // Tries its own name first and then climbs through the bases, so a type also counts as each of
    // its ancestors.
    return name == typeName || (base && base->Is(typeName));
}

void TypeInfo::ReadFields(const Value& map, void* instance, ReadContext& context,
                          const std::vector<std::string_view>& skip) const {
    for (const Value::Member& member : map.Members()) {
        const FieldInfo* field = FindField(member.key);
        // A skipped member is neither read nor reported as unknown. In a lenient context a null
        // leaves the field with the value it had.
        if (Contains(skip, member.key) || (context.IsLenient() && member.value.IsNull())) {
            continue;
        }
        // A state field is treated like an unknown one: ignored when lenient, an error when
        // strict.
        if (field && field->role != FieldInfo::Role::State) {
            field->visit(instance, true,
                         [&](void* value) { field->kind->read(member.value, value, context); });
        } else if (!context.IsLenient()) {
            FailUnknownField(*this, member);
        }
    }
    // A second pass, because the first sees only members that are present. The fields read are
    // already set when this fails.
    for (const FieldInfo& field : fields) {
        if (field.role == FieldInfo::Role::Required && !context.IsLenient()) {
            const Value* given = map.Find(field.name);
            // The failure points at the blank value if there is one, as in `title: none`, and
            // otherwise at the whole map.
            if (!given || IsBlank(*given)) {
                (given ? *given : map).Fail(Format("{} needs '{}'", name, field.name));
            }
        }
    }
}

Value TypeInfo::WriteFields(const void* instance, WriteStyle style) const {
    Value map = Value::Map();
    for (const FieldInfo& field : fields) {
        // State appears only in readable output; a stored record leaves it out, since `ReadFields`
        // would not take it back.
        if (field.role != FieldInfo::Role::State || style == WriteStyle::Readable) {
            field.visit(const_cast<void*>(instance), false,
                        [&](void* value) { map.Set(field.name, field.kind->write(value, style)); });
        }
    }
    return map;
}

void TypeInfo::CopyFields(const void* from, void* to, const Remap& remap) const {
    for (const FieldInfo& field : fields) {
        if (field.role != FieldInfo::Role::State) {
            field.visit(const_cast<void*>(from), false, [&](void* source) {
                // Nested so that both addresses are at hand when `copy` runs. `from` and `to` must
                // both be instances of this type.
                field.visit(to, true, [&](void* target) { field.kind->copy(source, target, remap); });
            });
        }
    }
}

const TypeInfo& TypeOf(const Object& object) {
    static const TypeInfo undescribed;
    // Looks up the actual class of the object, not the declared one. A class without a description
    // gets the shared empty one, even if its base has been described.
    const auto found = DescribedTypes().find(typeid(object));
    return found == DescribedTypes().end() ? undescribed : found->second;
}

TypeInfo& detail::NewTypeInfo(const std::type_info& type, Hold<Object> (*create)()) {
    // Describing a type again returns the same entry at the same address, which `Register` depends
    // on.
    TypeInfo& info = DescribedTypes()[type];
    info.name = TypeName(type);
    info.create = create;
    return info;
}

void detail::Inherit(TypeInfo& type, const TypeInfo& base) {
    type.base = &base;
    // The lists are copied and replace what was there. The base must therefore be complete before
    // this call, and the type's own entries must come after it.
    type.fields = base.fields;
    type.operations = base.operations;
    type.injections = base.injections;
    type.markers = base.markers;
    type.order = base.order;
}

void detail::AddField(TypeInfo& type, FieldInfo field) {
    AddNamed(type.fields, std::move(field));
}

void detail::AddOperation(TypeInfo& type, OperationInfo operation) {
    AddNamed(type.operations, std::move(operation));
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Register(const TypeInfo& type) {
    // `emplace` keeps an existing entry and returns it, so registering the same type twice does
    // nothing, while a second type of the same name throws.
    if (NamedTypes().emplace(type.name, &type).first->second != &type) {
        throw std::logic_error(Format("two types are named {}", type.name));
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = NamedTypes().find(name);
    return found == NamedTypes().end() ? nullptr : found->second;
}

std::set<const TypeInfo*>& BuiltInTypes() {
    static std::set<const TypeInfo*> types;
    return types;
}

void TypeRegistry::MarkBuiltIn() {
    // Only the first time: the engine registers its types again whenever a game is set up.
    if (!BuiltInTypes().empty()) {
        return;
    }
    // Whatever is registered by now counts as built in, so this must run after the engine's types
    // are registered and before a game adds its own.
    for (const auto& [name, type] : NamedTypes()) {
        BuiltInTypes().insert(type);
    }
}

bool TypeRegistry::IsBuiltIn(const TypeInfo& type) const {
    return BuiltInTypes().contains(&type);
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> names;
    // The map is sorted by name, and so is the result.
    for (const auto& [name, type] : NamedTypes()) {
        names.push_back(name);
    }
    return names;
}

void ContentCheck::FailAt(const Origin& origin, std::string_view message) {
    // The error is made only for its text and never thrown, so one check can go on to collect
    // further errors.
    errors_.emplace_back(ContentError(origin, Format("{}: {}", subject_.Label(), message)).what());
}

} // namespace wenla
