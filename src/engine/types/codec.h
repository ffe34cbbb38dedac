/// The types that a described field can have. Specialise `Codec` to add one.
#pragma once

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/enums.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/core/lists.h"
#include "engine/types/describe.h"
#include "engine/types/type_info.h"

namespace wenla {

// The declaration is enough for `TargetOf`: a type that derives from it has already seen the full
// class.
class Asset;

/// A specialisation has `Read` and `Write` as below, and `Copy` if it holds references.
template <class T>
struct Codec;

// Only declared here; the bodies are compiled in codec.cpp for the types listed there. It has no
// `Copy`, so `CopyField` assigns these types.
template <class T>
struct PlainCodec {
    static void Read(const Value& value, T& target, ReadContext& context);
    static Value Write(const T& source, WriteStyle style);
};

// clang-format off
template <> struct Codec<bool> : PlainCodec<bool> {};
template <> struct Codec<int> : PlainCodec<int> {};
template <> struct Codec<std::int64_t> : PlainCodec<std::int64_t> {};
template <> struct Codec<float> : PlainCodec<float> {};
template <> struct Codec<double> : PlainCodec<double> {};
template <> struct Codec<std::string> : PlainCodec<std::string> {};
/// `[x, y]`, one number for both, or `drawing#name` for the place of a sprite or shape.
template <> struct Codec<Vec2> : PlainCodec<Vec2> {};
/// A list of points, or `drawing#name` for those of a shape.
template <> struct Codec<std::vector<Vec2>> : PlainCodec<std::vector<Vec2>> {};
/// `[x, y, width, height]`.
template <> struct Codec<Rect> : PlainCodec<Rect> {};
/// "#RRGGBB", "#RRGGBBAA", a name, or `[r, g, b, a]`.
template <> struct Codec<Color> : PlainCodec<Color> {};
template <> struct Codec<DateTime> : PlainCodec<DateTime> {};
/// Kept as written, for a type that interprets it later.
template <> struct Codec<Value> : PlainCodec<Value> {};
// clang-format on

template <class T>
void CopyField(const T& source, T& target, [[maybe_unused]] const Remap& remap) {
    // Asks whether this codec has a `Copy` with these arguments. A type that holds references but
    // lacks one would be assigned, and its copy would go on pointing at the originals.
    if constexpr (requires { Codec<T>::Copy(source, target, remap); }) {
        Codec<T>::Copy(source, target, remap);
    } else {
        target = source;
    }
}

template <class T>
const RefTarget& TargetOf() {
    // One per type for the whole run, so that a `FieldKind` can keep its address. The test is a
    // `dynamic_cast`, so objects of derived types are accepted too.
    static const RefTarget target{
        &typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
        std::is_convertible_v<T*, const Asset*>};
    return target;
}

namespace detail {
int ReadEnum(const Value& value, const EnumTable& table, const ReadContext& context);
bool IsNone(const Value& value);
std::shared_ptr<void> OwnErased(void* value, void (*destroy)(void*));
void ReadCalls(const Value& value, EventBase& event, const std::type_info* argument, ReadContext& context);
Value WriteCalls(const EventBase& event);
void CopyCalls(const EventBase& source, EventBase& target, const Remap& remap);

template <class First = void, class...>
const std::type_info* FirstType() {
    // The default of `void` stands for an empty list: `Event<>` gives null and `Event<int, float>`
    // gives the type of `int`.
    return std::is_void_v<First> ? nullptr : &typeid(First);
}
} // namespace detail

template <NamedEnum E>
struct Codec<E> {
    static void Read(const Value& value, E& target, ReadContext& context) {
        target = static_cast<E>(detail::ReadEnum(value, EnumTableOf<E>(), context));
    }
    static Value Write(E source, WriteStyle style) {
        // Stored records keep the number, so giving a member another number changes what existing
        // records mean. `ReadEnum` takes the name in any context, but a number only in a lenient
        // one.
        return style == WriteStyle::Stored ? Value(static_cast<int>(source)) : Value(EnumName(source));
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& target, ReadContext& context) {
        // `Resolve` returns a reference, so `none` must be caught before it. The context is told
        // the wanted type through `TargetOf`; an object of another type would leave the reference
        // empty.
        target = detail::IsNone(value) ? nullptr : dynamic_cast<T*>(&context.Resolve(value, TargetOf<T>()));
    }
    static Value Write(const Ref<T>& source, WriteStyle) {
        return source ? Value(source.GetObject()->Label()) : Value();
    }
    static void Copy(const Ref<T>& source, Ref<T>& target, const Remap& remap) {
        // The remapped object comes back as a plain `Object`, hence the cast back to `T`.
        target = dynamic_cast<T*>(remap(source.GetObject()));
    }
};

// `std::vector<Vec2>` does not come here: its full specialisation above wins, which lets it be
// read from a text as well.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& target, ReadContext& context) {
        target.clear();
        for (const Value& item : value.Items()) {
            // Read into a local first, so that a failure leaves only whole elements in the list.
            // It also suits `std::vector<bool>`, whose elements cannot be bound to a `bool&`.
            T element{};
            Codec<T>::Read(item, element, context);
            target.push_back(std::move(element));
        }
    }
    static Value Write(const std::vector<T>& source, WriteStyle style) {
        Value list = Value::List();
        for (const T& element : source) {
            list.Items().push_back(Codec<T>::Write(element, style));
        }
        return list;
    }
    static void Copy(const std::vector<T>& source, std::vector<T>& target, const Remap& remap) {
        // `source` must be another list, or clearing would lose it before the loop.
        target.clear();
        for (const T& element : source) {
            T copy{};
            // Goes through `CopyField` and not plain assignment, so that references inside the
            // elements are remapped.
            CopyField(element, copy, remap);
            target.push_back(std::move(copy));
        }
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& target, ReadContext& context) {
        target.reset();
        // The optional takes `none` for itself before the inner codec sees it, so an optional text
        // cannot be given that word.
        if (!detail::IsNone(value)) {
            // The inner codec starts from a new `T`, so members missing from the document get
            // their defaults and not what the old value held.
            Codec<T>::Read(value, target.emplace(), context);
        }
    }
    static Value Write(const std::optional<T>& source, WriteStyle style) {
        return source ? Codec<T>::Write(*source, style) : Value();
    }
    static void Copy(const std::optional<T>& source, std::optional<T>& target, const Remap& remap) {
        target.reset();
        if (source) {
            CopyField(*source, target.emplace(), remap);
        }
    }
};

/// Keys are texts, or enumerations by member name.
template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
    using Map = OrderedMap<Key, Mapped>;

    static void Read(const Value& value, Map& target, ReadContext& context) {
        target.Clear();
        for (const Value::Member& member : value.Members()) {
            Key key{};
            // The key becomes a value of its own so that the key's codec can read it. It borrows
            // the place of its member's value, or a bad key would fail without saying where.
            Codec<Key>::Read(Value(member.key).SetWrittenAt(member.value.WrittenAt()), key, context);
            Codec<Mapped>::Read(member.value, target[key], context);
        }
    }
    static Value Write(const Map& source, WriteStyle style) {
        Value map = Value::Map();
        for (const auto& [key, mapped] : source) {
            // Keys have to be texts, so they are written readably even in a stored record. A map
            // from one enumeration to another is stored with names as keys and numbers as values.
            map.Set(Codec<Key>::Write(key, WriteStyle::Readable).AsText(),
                    Codec<Mapped>::Write(mapped, style));
        }
        return map;
    }
    static void Copy(const Map& source, Map& target, const Remap& remap) {
        target.Clear();
        for (const auto& [key, mapped] : source) {
            // Only the mapped value is remapped; the key is used as it is.
            CopyField(mapped, target[key], remap);
        }
    }
};

template <class... Args>
struct Codec<Event<Args...>> {
    // Takes the base class, as the calls are kept there whatever the arguments are. Only the type
    // of the first argument is passed on, for checking or binding the call.
    static void Read(const Value& value, EventBase& target, ReadContext& context) {
        detail::ReadCalls(value, target, detail::FirstType<Args...>(), context);
    }
    static Value Write(const EventBase& source, WriteStyle) { return detail::WriteCalls(source); }
    static void Copy(const EventBase& source, EventBase& target, const Remap& remap) {
        detail::CopyCalls(source, target, remap);
    }
};

/// A plain struct with a `Describe` of its own.
template <class T>
concept Record = !std::is_convertible_v<T*, const Object*> && requires { &T::Describe; };

// Objects are kept out by `Record`, as a field refers to them and does not contain them. A record
// is read, written and copied through its own `TypeInfo`, so its fields follow the same rules as
// those of an object.
template <Record T>
struct Codec<T> {
    static void Read(const Value& value, T& target, ReadContext& context) {
        TypeOf<T>().ReadFields(value, &target, context);
    }
    static Value Write(const T& source, WriteStyle style) { return TypeOf<T>().WriteFields(&source, style); }
    static void Copy(const T& source, T& target, const Remap& remap) {
        TypeOf<T>().CopyFields(&source, &target, remap);
    }
};

namespace detail {

template <class T>
void Classify(FieldKind& kind, const T*) {
    if constexpr (std::is_same_v<T, std::string>) {
        kind.category = FieldKind::Category::Text;
    } else if constexpr (std::is_enum_v<T> || std::is_floating_point_v<T> || std::is_same_v<T, int>) {
        // `bool` and `std::int64_t` are not in this test and stay `Other`.
        kind.category = FieldKind::Category::Number;
    }
}

// Lists of `Ref` have a more specialised overload below, which the compiler prefers; other lists
// get only the category.
template <class T>
void Classify(FieldKind& kind, const std::vector<T>*) {
    kind.category = FieldKind::Category::List;
}

template <class T>
void Classify(FieldKind& kind, const Ref<T>*) {
    kind.category = FieldKind::Category::Reference;
    kind.target = &TargetOf<T>();
    // No captures, as `FieldKind` holds plain function pointers; the type is fixed in the cast
    // instead. `source` must therefore point to exactly a `Ref<T>`. An empty one gives a list with
    // one null.
    kind.references = [](const void* source) {
        return std::vector<Object*>{static_cast<const Ref<T>*>(source)->GetObject()};
    };
    // A single reference takes the first object and ignores the rest; an empty list clears it.
    kind.link = [](void* target, const std::vector<Object*>& objects) {
        *static_cast<Ref<T>*>(target) = objects.empty() ? nullptr : dynamic_cast<T*>(objects.front());
    };
}

template <class T>
void Classify(FieldKind& kind, const std::vector<Ref<T>>*) {
    kind.category = FieldKind::Category::List;
    kind.target = &TargetOf<T>();
    kind.references = [](const void* source) {
        std::vector<Object*> objects;
        for (const Ref<T>& element : *static_cast<const std::vector<Ref<T>>*>(source)) {
            objects.push_back(element.GetObject());
        }
        return objects;
    };
    kind.link = [](void* target, const std::vector<Object*>& objects) {
        auto& list = *static_cast<std::vector<Ref<T>>*>(target);
        list.clear();
        for (Object* object : objects) {
            // An object of the wrong type becomes an empty reference and is not dropped, so the
            // list keeps its length and order.
            list.push_back(dynamic_cast<T*>(object));
        }
    };
}

template <class T>
FieldKind MakeKind() {
    // Filled by position, so the order here must follow the order of the members in `FieldKind`.
    FieldKind kind{&typeid(T),
                   FieldKind::Category::Other,
                   [](const Value& value, void* target, ReadContext& context) {
                       Codec<T>::Read(value, *static_cast<T*>(target), context);
                   },
                   [](const void* source, WriteStyle style) {
                       return Codec<T>::Write(*static_cast<const T*>(source), style);
                   },
                   [](const void* source, void* target, const Remap& remap) {
                       CopyField(*static_cast<const T*>(source), *static_cast<T*>(target), remap);
                   },
                   [] { return OwnErased(new T(), [](void* value) { delete static_cast<T*>(value); }); }};
    // The null pointer is never followed; its type alone picks the `Classify` overload. This comes
    // last because it may replace the `Other` set above.
    Classify(kind, static_cast<const T*>(nullptr));
    return kind;
}

} // namespace detail

template <class T>
const FieldKind& KindOf() {
    // Built on the first call and then kept, which gives each type the one address that kinds are
    // compared by.
    static const FieldKind kind = detail::MakeKind<T>();
    return kind;
}

// Compiled once, not in each of the hundreds of files that describe a type.
extern template const FieldKind& KindOf<bool>();
extern template const FieldKind& KindOf<int>();
extern template const FieldKind& KindOf<float>();
extern template const FieldKind& KindOf<std::string>();
extern template const FieldKind& KindOf<Vec2>();
extern template const FieldKind& KindOf<Color>();
extern template const FieldKind& KindOf<Event<>>();

} // namespace wenla
