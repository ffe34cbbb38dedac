/// What a command points at: a place on the screen, or a scene object named in one of three ways.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

namespace wenla {

/// The object's path, with `[2]` after a name that it shares with siblings, so that it names no other.
std::string UniquePath(const SceneObject& object);

/// Visits `root` and all below it, inactive objects too, in hierarchy order.
void ForEachObject(SceneObject& root, const std::function<void(SceneObject&)>& visit);
void ForEachObject(const std::function<void(SceneObject&)>& visit);

/// The registered type of that name. Throws when there is none, with the names that are near.
const TypeInfo& TypeNamed(std::string_view name);

/// It is looked up anew at every use. Whatever fails throws a `DriveError` that says why.
class Target {
public:
    explicit Target(std::string text);

    const std::string& Text() const { return text_; }

    /// Of several that a path's ending fits, the only active one.
    SceneObject& FindObject() const;
    /// Whether there is something for `FindObject` to find.
    bool Exists() const;
    /// Of several that it fits, any one will do.
    bool IsVisible() const;
    /// For one that is not.
    std::string WhyNotVisible() const;
    /// Its part of the screen, in pixels; a place is a rectangle of no size.
    Rect Area() const;
    /// Where a finger must land to press it.
    Vec2 PressPoint() const;
    bool CanBePressed() const;

private:
    std::vector<SceneObject*> Candidates() const;
    std::vector<SceneObject*> MatchingType() const;
    std::vector<SceneObject*> MatchingPath() const;
    std::string DescribeAbsence() const;
    bool NamesType() const { return text_.starts_with('@'); }

    std::string text_;
    /// Fractions of the screen, from its top left.
    std::optional<Vec2> place_;
};

} // namespace wenla
