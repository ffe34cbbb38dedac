/// One field's course through a clip.
#pragma once

#include "engine/tween/ease.h"
#include "engine/types/type_info.h"

#include <array>
#include <optional>

namespace wenla {

class SceneObject;

/// A number, a vector or a colour, in its first one, two or four places.
using Lanes = std::array<float, 4>;

/// A field of one live object.
struct FieldOf {
    Ref<Object> object;
    const FieldInfo* field = nullptr;
};

class Track {
public:
    /// How its values meet the pose that the object was authored in.
    enum class Mode { Set, Add, Multiply };

    /// `name` is "[Child/Path:][Type.]field[.lane][ + or *]". `keys` maps times to values, lists values to
    /// spread over the clip, or is a single value. Throws on any mistake.
    Track(std::string_view name, const Value& keys, ReadContext& context);

    /// Gives the keys that have no time or ease of their own those of the clip.
    void Fit(float clipSeconds, Ease clipEase);
    float LastTime() const { return spread_ ? 0 : keys_.back().time; }
    bool IsSpread() const { return spread_ && keys_.size() > 1; }

    /// What it animates below `root`; no field when that is missing.
    FieldOf Find(SceneObject& root) const;
    void Validate(SceneObject& root, ContentCheck& check) const;

    /// A number, vector or colour, which glides between keys. Any other field jumps at each key.
    bool Glides() const { return laneCount_ > 0; }
    Mode GetMode() const { return mode_; }
    /// The lanes of its field that it drives; `LanesAt` gives their values from its first place on.
    int FirstLane(const FieldInfo& field) const;
    int LaneCount() const { return laneCount_; }
    Lanes LanesAt(float time) const;
    /// For one that does not glide: a value of its field's type, or null before its first key.
    const void* ValueAt(float time) const;

private:
    struct Key {
        float time = 0;
        /// Of the way to this key from the one before.
        std::optional<Ease> ease;
        Lanes lanes{};
        std::shared_ptr<void> value;
    };

    void ReadField(std::string_view text, const Value& place);
    void AddKey(float time, const Value& written, ReadContext& context);

    std::string name_;
    Origin origin_;
    std::string path_;
    /// Null for "alpha" and "color", which suit any component that has such a field.
    const TypeInfo* type_ = nullptr;
    std::string fieldName_;
    /// Of a key's value.
    const FieldKind* kind_ = nullptr;
    int firstLane_ = 0;
    int laneCount_ = 0;
    Mode mode_ = Mode::Set;
    bool spread_ = false;
    std::vector<Key> keys_;
};

/// 0 for a kind that does not glide.
int LanesIn(const FieldKind& kind);
/// `value` is of that kind.
Lanes ToLanes(const FieldKind& kind, const void* value);
void FromLanes(const FieldKind& kind, const Lanes& lanes, void* value);

/// A name's part before its colon, and the rest; the path is empty without one.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view name);
Ref<SceneObject> ObjectAt(SceneObject& root, std::string_view path);
/// Fails at `place` when content knows no such type.
const TypeInfo& TypeNamed(std::string_view name, const Value& place);
/// A map's key as seconds.
float ReadTime(const Value::Member& member);

} // namespace wenla
