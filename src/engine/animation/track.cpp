/*
 * Parses one written track of a clip into keys in order of time, and samples them for a moment in
 * the clip. The constructor settles the field through ReadField and then reads each key through
 * AddKey. Fit has to run before LanesAt, since it fills in the eases that LanesAt dereferences and
 * the real times of spread keys. Find searches below whichever root it is given, so a track holds
 * no live object. Fields that glide are sampled as floats by LanesAt, the others as a pointer to a
 * key's value by ValueAt.
 */
#include "engine/animation/track.h"

#include "engine/core/text_tools.h"
#include "engine/scene/component.h"
#include "engine/types/content_check.h"
#include "engine/types/type_registry.h"

#include <cstring>

namespace wenla {
namespace {

constexpr std::string_view kAlpha = "alpha";
constexpr std::string_view kColor = "color";
constexpr int kAlphaLane = 3;

// ToLanes and FromLanes copy these types as raw floats, so padding or an extra member would garble
// the lanes.
static_assert(sizeof(Vec2) == 2 * sizeof(float) && sizeof(Color) == sizeof(Lanes));

// A letter's position is its lane, so "b" is lane 2, and the length is the lane count. Float has
// no letters and is handled by LanesIn itself.
std::string_view LaneLetters(const FieldKind& kind) {
    return *kind.type == typeid(Vec2) ? "xy" : *kind.type == typeid(Color) ? "rgba" : "";
}

/// `[value, Ease]`, as against a vector or a colour written as a list.
bool HasEase(const Value& key) {
    return key.IsList() && key.Items().size() == 2 && key.Items()[1].IsText();
}

} // namespace

int LanesIn(const FieldKind& kind) {
    return *kind.type == typeid(float) ? 1 : static_cast<int>(LaneLetters(kind).size());
}

Lanes ToLanes(const FieldKind& kind, const void* value) {
    Lanes lanes{};
    std::memcpy(lanes.data(), value, LanesIn(kind) * sizeof(float));
    return lanes;
}

// Writes only as many floats as the kind has: two for a Vec2, none for a kind that does not glide.
void FromLanes(const FieldKind& kind, const Lanes& lanes, void* value) {
    std::memcpy(value, lanes.data(), LanesIn(kind) * sizeof(float));
}

// Both halves are views into `name`, which must outlive them. The last colon splits.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view name) {
    const size_t colon = name.rfind(':');
    if (colon == std::string_view::npos) {
        return {{}, name};
    }
    return {name.substr(0, colon), name.substr(colon + 1)};
}

Ref<SceneObject> ObjectAt(SceneObject& root, std::string_view path) {
    return path.empty() ? Ref<SceneObject>(root) : root.FindChild(path);
}

const TypeInfo& TypeNamed(std::string_view name, const Value& place) {
    const TypeInfo* type = TypeRegistry::Instance().Find(name);
    if (!type) {
        place.Fail(Format("unknown type '{}'{}", name, Suggestion(name, TypeRegistry::Instance().Names())));
    }
    return *type;
}

float ReadTime(const Value::Member& member) {
    const std::optional<double> time = ParseNumber(member.key);
    if (!time || *time < 0) {
        member.value.Fail(Format("'{}' is not a time in seconds", member.key));
    }
    return static_cast<float>(*time);
}

Track::Track(std::string_view name, const Value& keys, ReadContext& context)
    : name_(name), origin_(keys.WrittenAt()), spread_(!keys.IsMap()) {
    auto [path, field] = SplitPath(name);
    path_ = path;
    if (field.ends_with('+') || field.ends_with('*')) {
        mode_ = field.ends_with('+') ? Mode::Add : Mode::Multiply;
        // Trimmed again, so that "alpha +" and "alpha+" name the same field.
        field = Trim(field.substr(0, field.size() - 1));
    }
    ReadField(field, keys);
    // Has to follow ReadField, which sets the lane count that Glides looks at.
    if (mode_ != Mode::Set && !Glides()) {
        keys.Fail(Format("'{}': only a number, a vector or a colour can be relative", name));
    }

    if (keys.IsMap()) {
        for (const Value::Member& key : keys.Members()) {
            AddKey(ReadTime(key), key.value, context);
        }
    } else if (keys.IsList()) {
        for (const Value& key : keys.Items()) {
            // The place in the list (0, 1, 2) stands in for a time and satisfies the order check
            // in AddKey, until Fit replaces it.
            AddKey(static_cast<float>(keys_.size()), key, context);
        }
    } else {
        AddKey(0, keys, context);
    }
    // An empty map or list ends here. LastTime and LanesAt rely on there being at least one key.
    if (keys_.empty()) {
        keys.Fail(Format("'{}' has no keys", name));
    }
}

void Track::ReadField(std::string_view text, const Value& place) {
    if (text == kAlpha || text == kColor) {
        // `type_` stays null here, which tells Find to search all components by field name and
        // kind.
        fieldName_ = text;
        kind_ = text == kAlpha ? &KindOf<float>() : &KindOf<Color>();
        laneCount_ = LanesIn(*kind_);
        return;
    }

    std::vector<std::string> words = Split(text, '.');
    // A first word with a capital is a type, but only if more follows: "position.x" is a field of
    // the scene object itself, while a lone word is a field however it is written.
    const bool namesType = words.size() > 1 && words.front() != ToLower(words.front());
    type_ = namesType ? &TypeNamed(words.front(), place) : &TypeOf<SceneObject>();
    words.erase(words.begin(), words.begin() + (namesType ? 1 : 0));
    fieldName_ = words.front();
    const FieldInfo* field = type_->FindField(fieldName_);
    if (!field || field->role == FieldInfo::Role::State) {
        std::vector<std::string> known;
        for (const FieldInfo& other : type_->fields) {
            known.push_back(other.name);
        }
        place.Fail(Format("{} has no field '{}'{}", type_->name, fieldName_, Suggestion(fieldName_, known)));
    }

    kind_ = field->kind;
    if (words.size() > 1) {
        const size_t lane = LaneLetters(*kind_).find(words[1]);
        // The length is checked too, because find would also accept "xy" or an empty word. For
        // "position.y" the lane is 1, and the keys are then read as single numbers.
        if (words.size() > 2 || words[1].size() != 1 || lane == std::string_view::npos) {
            place.Fail(Format("'{}' names no part of the field '{}'", text, fieldName_));
        }
        firstLane_ = static_cast<int>(lane);
        kind_ = &KindOf<float>();
    }
    laneCount_ = LanesIn(*kind_);
}

void Track::AddKey(float time, const Value& written, ReadContext& context) {
    // Equal times are refused as well. The samplers stop at the first key later than the time
    // asked for, so they need this order.
    if (!keys_.empty() && time <= keys_.back().time) {
        written.Fail(Format("the keys of '{}' are not in order of time", name_));
    }
    Key& key = keys_.emplace_back();
    key.time = time;
    // Glides comes first because, for a field that jumps, a list of two ending in text may be the
    // value itself.
    const bool hasEase = Glides() && HasEase(written);
    if (hasEase) {
        Codec<std::optional<Ease>>::Read(written.Items()[1], key.ease, context);
    }
    key.value = kind_->create();
    kind_->read(hasEase ? written.Items()[0] : written, key.value.get(), context);
    key.lanes = ToLanes(*kind_, key.value.get());
}

void Track::Fit(float clipSeconds, Ease clipEase) {
    // Gliding keys stand at both ends of the clip; the frames of a flip book each get an equal share of it.
    const int gaps = Max(Count(keys_) - (Glides() ? 1 : 0), 1);
    for (int index = 0; index < Count(keys_); ++index) {
        Key& key = keys_[index];
        // A key's own ease wins. Afterwards each key has one, so a second Fit changes only the
        // times of spread keys.
        key.ease = key.ease.value_or(clipEase);
        // With three keys in a clip of 6 seconds, gliding ones land at 0, 3 and 6, and flip book
        // frames at 0, 2 and 4. A single key gets time 0; the lower limit on `gaps` avoids a
        // division by zero.
        if (spread_) {
            key.time = clipSeconds * (static_cast<float>(index) / static_cast<float>(gaps));
        }
    }
}

FieldOf Track::Find(SceneObject& root) const {
    const Ref<SceneObject> object = ObjectAt(root, path_);
    if (!object) {
        return {};
    }
    if (type_ == &TypeOf<SceneObject>()) {
        return {object, type_->FindField(fieldName_)};
    }
    const auto findIn = [&](std::string_view name, const FieldKind* kind) -> FieldOf {
        for (const Hold<Component>& component : object->ComponentList()) {
            const FieldInfo* field = component->Type().FindField(name);
            // With a type, the component must be of that type. Without one, the field's kind must
            // match exactly, so an "alpha" that is no float is passed over. The first match in
            // component order wins.
            if (field && (type_ ? component->Type().Is(type_->name) : *field->kind->type == *kind->type)) {
                return {component.Get(), field};
            }
        }
        return {};
    };
    const FieldOf found = findIn(fieldName_, kind_);
    // An "alpha" track falls back to a component's colour, and FirstLane then points it at the
    // fourth lane.
    return !found.field && !type_ ? findIn(kColor, &KindOf<Color>()) : found;
}

void Track::Validate(SceneObject& root, ContentCheck& check) const {
    if (!Find(root).field) {
        const std::string problem = !ObjectAt(root, path_) ? Format("there is no child '{}'", path_)
                                    : type_ ? Format("there is no {} on that object", type_->name)
                                            : Format("nothing on that object has a {}", kColor);
        check.Fail(Format("the track '{}' ({}) does not fit {}: {}", name_, origin_, root.Path(), problem));
    }
}

int Track::FirstLane(const FieldInfo& field) const {
    return !type_ && fieldName_ == kAlpha && field.Holds<Color>() ? kAlphaLane : firstLane_;
}

Lanes Track::LanesAt(float time) const {
    size_t next = 0;
    // With keys at 0, 2 and 5, time 3 stops at `next` = 2 and lies a third of the way from the key
    // at 2 to the one at 5. Times outside the keys take the nearest end. Since `from.time <= time
    // < to.time`, the span is never zero.
    while (next < keys_.size() && keys_[next].time <= time) {
        ++next;
    }
    if (next == 0 || next == keys_.size()) {
        return (next == 0 ? keys_.front() : keys_.back()).lanes;
    }
    const Key& from = keys_[next - 1];
    const Key& to = keys_[next];
    const float share = Eased(*to.ease, InverseLerp(from.time, to.time, time));
    Lanes lanes{};
    for (int lane = 0; lane < laneCount_; ++lane) {
        // Unclamped, so that an ease may overshoot its target.
        lanes[lane] = LerpUnclamped(from.lanes[lane], to.lanes[lane], share);
    }
    return lanes;
}

const void* Track::ValueAt(float time) const {
    const void* value = nullptr;
    // A key counts from its exact time on. The value stays owned by the key.
    for (size_t index = 0; index < keys_.size() && keys_[index].time <= time; ++index) {
        value = keys_[index].value.get();
    }
    return value;
}

} // namespace wenla
