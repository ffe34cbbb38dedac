/*
 * Turns the scene and the device's settings into values that can be printed as JSON. A tree report
 * visits the objects one after another and adds screen positions only for active ones. A field
 * report finds the component, then its described field, and then walks on into records and lists.
 * A list index that is out of range gives null, so that a script can wait for it, while an unknown
 * name throws.
 */
#include "hosts/drive/reports.h"

#include "engine/assets/assets.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/input/screen.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/inspection.h"
#include "hosts/common/arguments.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/target.h"

#include <algorithm>
#include <cmath>

namespace wenla {

Value ListOf(const std::vector<std::string>& texts) {
    return ListOf(texts, [](const std::string& text) { return Value(text); });
}

// For example, 0.12345 is scaled to 123.45, rounded to 123 and returned as 0.123.
Value Rounded(double number) {
    constexpr double kSteps = 1000;
    return std::round(number * kSteps) / kSteps;
}

namespace {

/// In the terms of a TARGET: fractions of the screen, from its top left.
Value ReportRect(const Rect& area) {
    // World y runs upwards, so the top edge is `max.y`. On a screen 800 high, an area from 600 to
    // 700 gets y = 1 - 0.875 = 0.125 and height 0.125.
    const Vec2 screen = Screen::Size();
    return Value::Map({{"x", Rounded(area.min.x / screen.x)},
                       {"y", Rounded(1 - area.max.y / screen.y)},
                       {"width", Rounded(area.Width() / screen.x)},
                       {"height", Rounded(area.Height() / screen.y)}});
}

/// On its way to another size, or inside something that is: its rectangle is not yet the one it comes to.
bool IsResizing(const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        if (Tweens::IsResizing(*each)) {
            return true;
        }
    }
    return false;
}

Value ReportObject(const SceneObject& object) {
    Value report = Value::Map({{"path", UniquePath(object)}, {"active", object.IsActiveInWorld()}});
    report.Set("components",
               ListOf(object.ComponentList(), [](const Hold<Component>& each) { return each->Type().name; }));
    if (const std::optional<std::string> text = ShownTextOf(object)) {
        report.Set("text", *text);
    }
    // An inactive object has no "rect", "resizing" or "pressable" at all, and "resizing" is never
    // given as false, so readers must allow for missing keys.
    if (object.IsActiveInWorld()) {
        report.Set("rect", ReportRect(ScreenRectOf(object)));
        if (IsResizing(object)) {
            report.Set("resizing", true);
        }
        // A button that only shows, or that a window covers, is no target for a finger yet.
        if (object.Get<Button>() || object.Get<Toggle>()) {
            report.Set("pressable", IsVisible(object) && PointThatReaches(object).has_value());
        }
    }
    return report;
}

// The first component that matches wins when there are several. The result refers into `object`
// and is not a copy, so it must be read while the component lives.
const Object& PartOfType(const SceneObject& object, std::string_view type) {
    if (type == "SceneObject") {
        return object;
    }
    TypeNamed(type);
    std::vector<std::string> present;
    for (const Hold<Component>& component : object.ComponentList()) {
        if (component->Type().Is(type)) {
            return *component;
        }
        present.push_back(component->Type().name);
    }
    throw DriveError("{} has no {}; it has: {}", UniquePath(object), type, Join(present, ", "));
}

} // namespace

Value ReportSetting(const SettingValue* value) {
    return value ? std::visit([](const auto& held) { return Value(held); }, *value) : Value();
}

Value ReportSettings() {
    Value report = Value::Map();
    for (const auto& [key, value] : Device::Settings().All()) {
        report.Set(key, ReportSetting(&value));
    }
    return report;
}

Value Descend(Value value, const std::vector<std::string>& steps, std::size_t first) {
    for (std::size_t at = first; at < steps.size(); ++at) {
        const Value* inner = value.Find(steps[at]);
        // Numbers count as indexes only in a list; in a record, "0" is looked up as a name. With
        // two items, "1" gives the second, and "2" ends the walk with null, whatever steps remain.
        if (const std::optional<int> index = value.IsList() ? ParseInt(steps[at]) : std::nullopt) {
            // A list may yet grow to the index that a script waits for.
            if (*index < 0 || *index >= static_cast<int>(value.Items().size())) {
                return {};
            }
            inner = &value.Items()[static_cast<std::size_t>(*index)];
        }
        if (!inner) {
            throw DriveError("there is no '{}' in {}", steps[at], value.ToJson());
        }
        // `inner` points into `value`, so a separate copy is made before the assignment replaces
        // what it points into.
        value = Value(*inner);
    }
    return value;
}

Value ReportField(const SceneObject& object, std::string_view field) {
    const std::vector<std::string> steps = Split(field, '.');
    if (steps.size() < 2) {
        throw UsageError(Format("'{}' is not of the form TYPE.FIELD", field));
    }
    const Object& part = PartOfType(object, steps[0]);
    const TypeInfo& type = TypeOf(part);
    // The first two steps are used up here: "A.b.c.0" reads field `b` of `A`, and Descend goes on
    // from index 2 with "c" and "0".
    if (const FieldInfo* described = type.FindField(steps[1])) {
        return Descend(described->Read(part), steps, 2);
    }
    std::vector<std::string> names;
    for (const FieldInfo& each : type.fields) {
        names.push_back(each.name);
    }
    throw DriveError("{} describes no field '{}'; it has: {}", type.name, steps[1], Join(names, ", "));
}

Value ReportTree(SceneObject* root) {
    Value report = Value::List();
    const auto add = [&](SceneObject& object) { report.Items().push_back(ReportObject(object)); };
    root ? ForEachObject(*root, add) : ForEachObject(add);
    return report;
}

Value ReportText(SceneObject& object) {
    std::optional<std::string> text;
    ForEachObject(object, [&](SceneObject& each) {
        // The walk cannot be cut short, so once a text is found the remaining objects are passed
        // over, which keeps the first.
        if (!text && each.IsActiveInWorld()) {
            text = ShownTextOf(each);
        }
    });
    return text ? Value(*text) : Value();
}

} // namespace wenla
