/// What the engine knows of a described type. Loading, copying, checking, animating and the drive host
/// all read this one table.
#pragma once

#include "engine/types/field_kind.h"

#include <string>
#include <string_view>

namespace wenla {

class Container;
struct TypeInfo;

// Below, an "instance" is an `Object*` for objects, and the record's own address for plain records.

struct FieldInfo {
    enum class Role {
        Optional,
        /// Content must give it a value: not none, and not an empty text or list.
        Required,
        /// Run-time state: can be read by name, but is neither authored nor copied.
        State
    };
    using Visitor = std::function<void(void* value)>;

    std::string name;
    const FieldKind* kind = nullptr;
    Role role = Role::Optional;
    const TypeInfo* declaredBy = nullptr;
    std::vector<std::string> markers = {};
    /// Shows the value to `visitor`, and stores it back when `changes`.
    std::function<void(void* instance, bool changes, const Visitor& visitor)> visit = {};

    bool HasMarker(std::string_view marker) const;
    Value Read(const Object& object, WriteStyle style = WriteStyle::Readable) const;
    /// The live objects that a reference, or a list of them, points to.
    std::vector<Object*> References(const Object& object) const;
    void Link(Object& object, const std::vector<Object*>& targets) const;

    template <class T>
    bool Holds() const {
        return *kind->type == typeid(T);
    }
    /// These two throw unless the field holds a `T`.
    template <class T>
    T Get(const Object& object) const {
        ExpectType(typeid(T));
        T result{};
        visit(const_cast<Object*>(&object), false, [&](void* value) { result = *static_cast<T*>(value); });
        return result;
    }
    template <class T>
    void Set(Object& object, const T& newValue) const {
        ExpectType(typeid(T));
        visit(&object, true, [&](void* value) { *static_cast<T*>(value) = newValue; });
    }

private:
    void ExpectType(const std::type_info& type) const;
};

struct OperationInfo {
    std::string name;
    /// Null when it takes no argument.
    const FieldKind* parameter = nullptr;
    std::function<void(Object& object, const void* argument)> invoke;
};

struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    /// Null for records, abstract types and those that need arguments.
    Hold<Object> (*create)() = nullptr;
    /// A base's come first.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<std::function<void(Object&, Container&)>> injections;
    std::vector<std::string> markers;
    /// Lower wakes, starts and updates earlier.
    int order = 0;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;
    bool HasMarker(std::string_view marker) const;
    /// True for this type's own name and for those of its described bases.
    bool Is(std::string_view typeName) const;

    /// Reads the members of `map` in their order, except those named in `skip`.
    void ReadFields(const Value& map, void* instance, ReadContext& context,
                    const std::vector<std::string_view>& skip = {}) const;
    Value WriteFields(const void* instance, WriteStyle style) const;
    void CopyFields(const void* from, void* to, const Remap& remap) const;
};

/// The table of an object's own class; an empty one when the class was never described.
const TypeInfo& TypeOf(const Object& object);

/// Defined in type_table.h.
template <class T>
const TypeInfo& TypeOf();

} // namespace wenla
