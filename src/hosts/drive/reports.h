/// What the reading commands answer.
#pragma once

#include "engine/core/value.h"
#include "engine/device/settings_store.h"

namespace wenla {

class DrivenGame;
class SceneObject;

template <class T, class Convert>
Value ListOf(const std::vector<T>& items, Convert convert) {
    Value list = Value::List();
    for (const T& item : items) {
        list.Items().push_back(convert(item));
    }
    return list;
}
Value ListOf(const std::vector<std::string>& texts);
/// To a thousandth, as reports give numbers.
Value Rounded(double number);

/// Null for none.
Value ReportSetting(const SettingValue* value);
Value ReportSettings();
/// `field` is "Type.field", and may go on into records and lists: "Type.field.member.0".
Value ReportField(const SceneObject& object, std::string_view field);
/// Of the whole scene when `root` is null.
Value ReportTree(SceneObject* root);
/// The first text that the object or an active descendant shows; null when there is none.
Value ReportText(SceneObject& object);
/// These two need the run itself; run_reports.cpp has them.
Value ReportDevice(DrivenGame& game);
Value ReportStats(DrivenGame& game);

/// The member or item that `steps` lead to, from the `first` of them on.
Value Descend(Value value, const std::vector<std::string>& steps, std::size_t first);

} // namespace wenla
