/// How a type describes its fields and operations. Included by the source file that defines `Describe`.
#pragma once

#include "engine/core/routine.h"
#include "engine/types/codec.h"

namespace wenla {

class Component;

namespace detail {

TypeInfo& NewTypeInfo(const std::type_info& type, Hold<Object> (*create)());
void Inherit(TypeInfo& type, const TypeInfo& base);
void AddField(TypeInfo& type, FieldInfo field);
void AddOperation(TypeInfo& type, OperationInfo operation);
void StartOperationRoutine(Object& component, Routine routine);
Object* FindService(Container& container, const std::type_info& contract, bool required);
const TypeInfo& ComponentType();

/// How an operation's parameter is stored in content: an object taken by reference or pointer is a `Ref`.
template <class Parameter, class Bare = std::remove_cvref_t<std::remove_pointer_t<Parameter>>>
struct Stored {
    static constexpr bool kIsObject = std::is_polymorphic_v<Bare>;
    using Type = std::conditional_t<kIsObject, Ref<Bare>, Bare>;

    static Parameter Pass(const Type& stored) {
        if constexpr (!kIsObject) {
            return stored;
        } else if constexpr (std::is_pointer_v<Parameter>) {
            return stored.Get();
        } else {
            return *stored;
        }
    }
};

/// An injection method's parameter: `Service&` or `Ref<Service>`.
template <class Service>
struct Injection {
    static Service& From(Container& container) {
        if constexpr (std::is_same_v<Service, Container>) {
            return container;
        } else {
            return dynamic_cast<Service&>(*FindService(container, typeid(Service), true));
        }
    }
};
template <class Service>
struct Injection<Ref<Service>> : Injection<Service> {};

} // namespace detail

template <class T>
class TypeTable {
public:
    explicit TypeTable(TypeInfo& info) : info_(info) {}

    /// Takes over all that a base class describes; the first call of a `Describe`. Not needed for
    /// `Component` itself, nor for a subclass that has no `Describe` of its own.
    template <class BaseType>
    TypeTable& Base() {
        static_assert(std::is_base_of_v<BaseType, T> && kIsObject, "Only objects inherit descriptions");
        detail::Inherit(info_, TypeOf<BaseType>());
        return *this;
    }

    template <class V, class Class>
    TypeTable& Field(const char* name, V Class::*member) {
        return Member(name, member, FieldInfo::Role::Optional);
    }
    /// Baking fails unless content gives it a value: not none, and not an empty text or list.
    template <class V, class Class>
    TypeTable& Required(const char* name, V Class::*member) {
        return Member(name, member, FieldInfo::Role::Required);
    }
    /// Run-time state for play tests to read: a member or a getter. Neither authored nor copied.
    template <class V, class Class>
    TypeTable& State(const char* name, V Class::*member) {
        if constexpr (std::is_function_v<V>) {
            using Result = std::remove_cvref_t<decltype((std::declval<T&>().*member)())>;
            return Add(name, KindOf<Result>(), FieldInfo::Role::State,
                       [member](void* instance, bool, const FieldInfo::Visitor& visitor) {
                           Result value = (Self(instance).*member)();
                           visitor(&value);
                       });
        } else {
            return Member(name, member, FieldInfo::Role::State);
        }
    }
    // A member of a record that the code keeps together, described here under a name of this type's own, as
    // `Field("playerBar", &Show::player, &Side::bar)`. Content then writes it flat, and the record is stored
    // once.
    template <class V, class Record, class Class>
    TypeTable& Field(const char* name, Record Class::*record, V Record::*member) {
        return Member(name, record, member, FieldInfo::Role::Optional);
    }
    template <class V, class Record, class Class>
    TypeTable& Required(const char* name, Record Class::*record, V Record::*member) {
        return Member(name, record, member, FieldInfo::Role::Required);
    }
    template <class V, class Record, class Class>
    TypeTable& State(const char* name, Record Class::*record, V Record::*member) {
        return Member(name, record, member, FieldInfo::Role::State);
    }
    /// A field that is read and written through member functions.
    template <class Getter, class Setter>
    TypeTable& Property(const char* name, Getter getter, Setter setter) {
        using V = std::remove_cvref_t<decltype((std::declval<T&>().*getter)())>;
        return Add(name, KindOf<V>(), FieldInfo::Role::Optional,
                   [getter, setter](void* instance, bool changes, const FieldInfo::Visitor& visitor) {
                       V value = (Self(instance).*getter)();
                       visitor(&value);
                       if (changes) {
                           (Self(instance).*setter)(std::move(value));
                       }
                   });
    }
    /// Labels the field described last.
    TypeTable& Marked(const char* marker) {
        info_.fields.back().markers.emplace_back(marker);
        return *this;
    }
    /// Labels the type and its subclasses.
    TypeTable& TypeMarked(const char* marker) {
        info_.markers.emplace_back(marker);
        return *this;
    }

    /// A member function with at most one parameter, for events and animations to call by name. One that
    /// returns a `Routine` is started on the component.
    template <class Result, class Class, class... Parameter>
    TypeTable& Operation(const char* name, Result (Class::*method)(Parameter...)) {
        return AddOperation<Parameter...>(name, method);
    }
    template <class Result, class Class, class... Parameter>
    TypeTable& Operation(const char* name, Result (Class::*method)(Parameter...) const) {
        return AddOperation<Parameter...>(name, method);
    }
    /// For a static function, or a call that needs more: `[](Door& door) { door.Open(true, 2); }`.
    TypeTable& Operation(const char* name, void (*function)(T&)) { return AddOperation<>(name, function); }

    /// The container calls this method before waking, with a service for each parameter.
    template <class Class, class... Services>
    TypeTable& Inject(void (Class::*method)(Services...)) {
        info_.injections.push_back([method](Object& object, Container& container) {
            (Self(&object).*method)(detail::Injection<std::remove_cvref_t<Services>>::From(container)...);
        });
        return *this;
    }
    /// The container fills this field before waking.
    template <class Service, class Class>
    TypeTable& Inject(Ref<Service> Class::*member, bool required = true) {
        info_.injections.push_back([member, required](Object& object, Container& container) {
            Self(&object).*member =
                dynamic_cast<Service*>(detail::FindService(container, typeid(Service), required));
        });
        return *this;
    }

    /// The name that content uses, in place of the type's own when a type of another namespace has that.
    TypeTable& Named(const char* name) {
        info_.name = name;
        return *this;
    }

    /// Below 0 wakes, starts and updates before other types; above 0, after them.
    TypeTable& Order(int order) {
        info_.order = order;
        return *this;
    }

private:
    static constexpr bool kIsObject = std::is_base_of_v<Object, T>;

    static T& Self(void* instance) {
        if constexpr (kIsObject) {
            return static_cast<T&>(*static_cast<Object*>(instance));
        } else {
            return *static_cast<T*>(instance);
        }
    }

    template <class V, class Class>
    TypeTable& Member(const char* name, V Class::*member, FieldInfo::Role role) {
        return Add(name, KindOf<V>(), role,
                   [member](void* instance, bool, const FieldInfo::Visitor& visitor) {
                       visitor(&(Self(instance).*member));
                   });
    }

    template <class V, class Record, class Class>
    TypeTable& Member(const char* name, Record Class::*record, V Record::*member, FieldInfo::Role role) {
        return Add(name, KindOf<V>(), role,
                   [record, member](void* instance, bool, const FieldInfo::Visitor& visitor) {
                       visitor(&((Self(instance).*record).*member));
                   });
    }

    TypeTable& Add(const char* name, const FieldKind& kind, FieldInfo::Role role,
                   decltype(FieldInfo::visit) visit) {
        detail::AddField(info_, {name, &kind, role, &info_, {}, std::move(visit)});
        return *this;
    }

    template <class... Parameter, class Function>
    TypeTable& AddOperation(const char* name, Function function) {
        static_assert(sizeof...(Parameter) <= 1, "Content passes at most one argument; wrap it in a lambda");
        const FieldKind* kinds[] = {&KindOf<typename detail::Stored<Parameter>::Type>()..., nullptr};
        const auto invoke = [function](Object& object, [[maybe_unused]] const void* argument) {
            const auto call = [&] {
                return std::invoke(
                    function, Self(&object),
                    detail::Stored<Parameter>::Pass(
                        *static_cast<const typename detail::Stored<Parameter>::Type*>(argument))...);
            };
            if constexpr (std::is_same_v<decltype(call()), Routine>) {
                detail::StartOperationRoutine(object, call());
            } else {
                call();
            }
        };
        detail::AddOperation(info_, {name, kinds[0], invoke});
        return *this;
    }

    TypeInfo& info_;
};

namespace detail {

template <class T, class Described>
void DescribeThrough(TypeInfo& info, void (*describe)(TypeTable<Described>&)) {
    if constexpr (!std::is_same_v<T, Described>) {
        Inherit(info, TypeOf<Described>());
    } else {
        if constexpr (std::is_convertible_v<T*, Component*> && !std::is_same_v<T, Component>) {
            Inherit(info, ComponentType());
        }
        TypeTable<T> table(info);
        describe(table);
    }
}

template <class T>
const TypeInfo& BuildTypeInfo() {
    Hold<Object> (*create)() = nullptr;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
        create = [] { return Hold<Object>::Adopt(new T()); };
    }
    TypeInfo& info = NewTypeInfo(typeid(T), create);
    if constexpr (requires { &T::Describe; }) {
        DescribeThrough<T>(info, &T::Describe);
    }
    return info;
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& info = detail::BuildTypeInfo<T>();
    return info;
}

} // namespace wenla
