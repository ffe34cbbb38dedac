/*
 * Turns the plain field types into document values and back, and does the untemplated work for the
 * enumeration and event codecs of the header. `PlainCodec` hands each call to the `ReadPlain` or
 * `WritePlain` overload for its type, and the instantiations further down give other files
 * something to link to. What depends on the surroundings, such as a text that names a place, goes
 * to the `ReadContext`, whose base versions are here too. Bad input ends in `Value::Fail`, which
 * does not return, so the code after it may rely on the check.
 */
#include "engine/types/codec.h"

#include "engine/core/format.h"
#include "engine/core/text_tools.h"

namespace wenla {

namespace {

constexpr std::string_view kNoReferences = "a stored record cannot refer to other things";

/// From `[1, 2]`, or from `{x: 1, y: 2}` as stored records have it.
void ReadNumbers(const Value& value, std::string_view keys, std::initializer_list<float*> targets) {
    // Only a list must have the exact count; a map may leave members out.
    if (!value.IsMap() && value.Items().size() != targets.size()) {
        value.Fail(Format("expected {} numbers", targets.size()));
    }
    std::size_t index = 0;
    for (float* target : targets) {
        // Each letter of `keys` names the target at the same position, so both must have the same
        // length and order. A letter missing from a map leaves its target as it was: `{x: 3}` does
        // not touch `y`.
        if (const Value* number = value.IsMap() ? value.Find(keys.substr(index, 1)) : &value.Items()[index]) {
            *target = number->AsFloat();
        }
        ++index;
    }
}

Value WriteNumbers(std::string_view keys, std::initializer_list<float> numbers, WriteStyle style) {
    if (style == WriteStyle::Readable) {
        return Value::List(std::vector<Value>(numbers.begin(), numbers.end()));
    }
    Value map = Value::Map();
    for (const float number : numbers) {
        // The number of members set so far picks the next letter: none yet gives `x`, one gives
        // `y`. This needs the letters of `keys` to differ, or the count would stop growing.
        map.Set(keys.substr(map.Members().size(), 1), number);
    }
    return map;
}

void ReadPlain(const Value& value, bool& target, ReadContext&) {
    target = value.AsBool();
}

void ReadPlain(const Value& value, int& target, ReadContext&) {
    target = value.AsInt();
}

void ReadPlain(const Value& value, std::int64_t& target, ReadContext&) {
    target = value.AsInteger();
}

void ReadPlain(const Value& value, float& target, ReadContext&) {
    target = value.AsFloat();
}

void ReadPlain(const Value& value, double& target, ReadContext&) {
    target = value.AsDouble();
}

void ReadPlain(const Value& value, std::string& target, ReadContext&) {
    target = value.AsText();
}

void ReadPlain(const Value& value, Value& target, ReadContext&) {
    target = value;
}

void ReadPlain(const Value& value, Vec2& target, ReadContext& context) {
    if (value.IsNumber()) {
        // A single number fills both parts: `2` becomes (2, 2).
        target = Vec2::All(value.AsFloat());
    } else if (value.IsText()) {
        // The base context refuses this, so a stored record has to give numbers.
        target = context.ResolvePlace(value);
    } else {
        ReadNumbers(value, "xy", {&target.x, &target.y});
    }
}

void ReadPlain(const Value& value, std::vector<Vec2>& target, ReadContext& context) {
    if (value.IsText()) {
        target = context.ResolvePoints(value);
        return;
    }
    target.clear();
    for (const Value& item : value.Items()) {
        // Each point may take any form that a single `Vec2` can, a lone number included.
        ReadPlain(item, target.emplace_back(), context);
    }
}

void ReadPlain(const Value& value, Rect& target, ReadContext&) {
    Vec2 corner;
    Vec2 size;
    // Read into fresh locals because the rectangle is not kept as corner and size; members missing
    // from a map therefore do not keep the old rectangle's values. `WritePlain` turns it back into
    // the same four numbers.
    ReadNumbers(value, "xywh", {&corner.x, &corner.y, &size.x, &size.y});
    target = Rect::FromSize(corner, size);
}

void ReadPlain(const Value& value, Color& target, ReadContext&) {
    if (value.IsList() || value.IsMap()) {
        // A list needs all four numbers, so `[1, 0, 0]` fails, while a map without `a` keeps the
        // alpha that the target had.
        ReadNumbers(value, "rgba", {&target.r, &target.g, &target.b, &target.a});
    } else if (const std::optional<Color> color = Color::Parse(value.AsText())) {
        target = *color;
    } else {
        value.Fail(Format("'{}' is not a colour", value.AsText()));
    }
}

void ReadPlain(const Value& value, DateTime& target, ReadContext&) {
    const std::optional<DateTime> moment = DateTime::ParseIso(value.AsText());
    if (!moment) {
        value.Fail(Format("'{}' is not a date", value.AsText()));
    }
    target = *moment;
}

Value WritePlain(Value source, WriteStyle) {
    return source;
}

Value WritePlain(Vec2 source, WriteStyle style) {
    return WriteNumbers("xy", {source.x, source.y}, style);
}

Value WritePlain(const std::vector<Vec2>& source, WriteStyle style) {
    Value list = Value::List();
    for (const Vec2 point : source) {
        list.Items().push_back(WritePlain(point, style));
    }
    return list;
}

Value WritePlain(const Rect& source, WriteStyle style) {
    return WriteNumbers("xywh", {source.min.x, source.min.y, source.Width(), source.Height()}, style);
}

Value WritePlain(Color source, WriteStyle style) {
    return WriteNumbers("rgba", {source.r, source.g, source.b, source.a}, style);
}

Value WritePlain(DateTime source, WriteStyle) {
    // Text in both styles, as `ReadPlain` takes a date only through `ParseIso`.
    return source.ToText();
}

} // namespace

template <class T>
void PlainCodec<T>::Read(const Value& value, T& target, ReadContext& context) {
    ReadPlain(value, target, context);
}

template <class T>
Value PlainCodec<T>::Write(const T& source, WriteStyle style) {
    return WritePlain(source, style);
}

// The bodies above are visible only in this file, so each type that the header derives from
// `PlainCodec` needs its line here, or its users fail to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<std::int64_t>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<std::vector<Vec2>>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;
template struct PlainCodec<DateTime>;
template struct PlainCodec<Value>;

// These are the definitions behind the `extern template` lines of the header; the two lists must
// stay the same.
template const FieldKind& KindOf<bool>();
template const FieldKind& KindOf<int>();
template const FieldKind& KindOf<float>();
template const FieldKind& KindOf<std::string>();
template const FieldKind& KindOf<Vec2>();
template const FieldKind& KindOf<Color>();
template const FieldKind& KindOf<Event<>>();

Object& ReadContext::Resolve(const Value& reference, const RefTarget&) {
    // `Fail` throws, so no object has to be returned; the other refusals below rely on this as
    // well.
    reference.Fail(kNoReferences);
}

std::string ReadContext::ResolveAddress(const Value& reference, const RefTarget&) {
    // An address is only a key, so it is passed on as written, with no check that the asset
    // exists.
    return reference.AsText();
}

Vec2 ReadContext::ResolvePlace(const Value& reference) {
    reference.Fail(kNoReferences);
}

std::vector<Vec2> ReadContext::ResolvePoints(const Value& reference) {
    reference.Fail(kNoReferences);
}

BoundCall ReadContext::ResolveCall(const Value& call, const std::type_info*) {
    call.Fail(kNoReferences);
}

namespace detail {

int ReadEnum(const Value& value, const EnumTable& table, const ReadContext& context) {
    // Matches `WriteStyle::Stored`, which writes enumerations as numbers. The number is not looked
    // up in the table. A strict context goes on to the names instead.
    if (value.IsNumber() && context.IsLenient()) {
        return value.AsInt();
    }
    const std::string name = value.AsText();
    if (const std::optional<int> member = table.ValueOf(name)) {
        return *member;
    }
    // Gathered only for the message, so that the writer sees each name that would have been
    // accepted.
    std::vector<std::string> names;
    for (const EnumTable::Member& member : table.Members()) {
        names.push_back(member.name);
    }
    value.Fail(Format("'{}' is not one of {}", name, Join(names, ", ")));
}

bool IsNone(const Value& value) {
    return value.IsText() && value.AsText() == "none";
}

std::shared_ptr<void> OwnErased(void* value, void (*destroy)(void*)) {
    // A `void*` cannot be deleted by itself, so the pointer takes along the function that knows
    // the type. The caller gives up ownership of `value`.
    return {value, destroy};
}

void ReadCalls(const Value& value, EventBase& event, const std::type_info* argument, ReadContext& context) {
    // The calls read replace those that the event had; they are not added to them.
    event.BoundCalls().clear();
    // A single call may stand without a list around it. Both branches give a temporary vector,
    // which lives until the loop ends.
    for (const Value& call : value.IsList() ? value.Items() : std::vector{value}) {
        event.BoundCalls().push_back(context.ResolveCall(call, argument));
    }
}

Value WriteCalls(const EventBase& event) {
    Value list = Value::List();
    for (const BoundCall& call : event.BoundCalls()) {
        // A call whose target is gone is left out. The others become label, dot and operation
        // name, without their argument.
        if (call.target) {
            list.Items().emplace_back(call.target->Label() + '.' + call.operation->name);
        }
    }
    return list;
}

void CopyCalls(const EventBase& source, EventBase& target, const Remap& remap) {
    // `source` and `target` must be different events, or this would empty both.
    target.BoundCalls().clear();
    for (const BoundCall& call : source.BoundCalls()) {
        // A call to an object that is copied along goes to its copy; a call to anything else keeps
        // its target.
        BoundCall copy{remap(call.target.Get()), call.operation, nullptr};
        if (call.argument) {
            // The argument gets storage of its own, so the two events never share one, and is
            // copied with `remap` because it may hold references too. Wherever a call has an
            // argument, its operation must have a parameter.
            copy.argument = call.operation->parameter->create();
            call.operation->parameter->copy(call.argument.get(), copy.argument.get(), remap);
        }
        target.BoundCalls().push_back(std::move(copy));
    }
}

} // namespace detail

} // namespace wenla
