#include "hosts/drive/reports.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/device/notification_center.h"
#include "engine/input/screen.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/render/pipeline/texture_data.h"
#include "engine/render/rendering.h"
#include "engine/types/type_info.h"
#include "engine/ui/inspection.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/driven_game.h"
#include "hosts/drive/target.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace wenla {
namespace {

template <class T, class Convert>
Value ListOf(const std::vector<T>& items, Convert convert) {
    Value list = Value::List();
    for (const T& item : items) {
        list.Items().push_back(convert(item));
    }
    return list;
}

Value ListOf(const std::vector<std::string>& texts) {
    return ListOf(texts, [](const std::string& text) { return Value(text); });
}

Value Rounded(double number) {
    constexpr double kSteps = 1000;
    return std::round(number * kSteps) / kSteps;
}

/// In the terms of a TARGET: fractions of the screen, from its top left.
Value ReportRect(const Rect& area) {
    const Vec2 screen = Screen::Size();
    return Value::Map({{"x", Rounded(area.min.x / screen.x)},
                       {"y", Rounded(1 - area.max.y / screen.y)},
                       {"width", Rounded(area.Width() / screen.x)},
                       {"height", Rounded(area.Height() / screen.y)}});
}

Value ReportObject(const SceneObject& object) {
    Value report = Value::Map({{"path", UniquePath(object)}, {"active", object.IsActiveInWorld()}});
    report.Set("components",
               ListOf(object.ComponentList(), [](const Hold<Component>& each) { return each->Type().name; }));
    if (const std::optional<std::string> text = ShownTextOf(object)) {
        report.Set("text", *text);
    }
    if (object.IsActiveInWorld()) {
        report.Set("rect", ReportRect(ScreenRectOf(object)));
    }
    return report;
}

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

Value ReportFrameTimes(std::vector<double> times) {
    if (times.empty()) {
        times.push_back(0);
    }
    std::sort(times.begin(), times.end());
    const double total = std::accumulate(times.begin(), times.end(), 0.0);
    return Value::Map({{"mean", Rounded(total / static_cast<double>(times.size()))},
                       {"median", Rounded(times[times.size() / 2])},
                       {"p99", Rounded(times[times.size() * 99 / 100])},
                       {"max", Rounded(times.back())}});
}

/// Counted from the list and not the backend, so that it is the same whether or not a shot was taken.
std::int64_t TextureBytesOf(const DrawList& list) {
    std::set<const TextureData*> textures;
    for (const DrawList::Batch& batch : list.Batches()) {
        textures.insert(batch.texture.get());
    }
    for (const DrawList::MaskState& mask : list.Masks()) {
        textures.insert(mask.texture.get());
    }
    textures.erase(nullptr);
    std::int64_t bytes = 0;
    for (const TextureData* texture : textures) {
        bytes += std::int64_t{texture->Width()} * texture->Height() * std::int64_t{sizeof(Pixel)};
    }
    return bytes;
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
        if (!text && each.IsActiveInWorld()) {
            text = ShownTextOf(each);
        }
    });
    return text ? Value(*text) : Value();
}

Value ReportDevice(DrivenGame& game) {
    const RecordingPlatform::Record& record = game.GetPlatform().record;
    const auto notification = [](const Notification& each) { return ToValue(each); };
    const auto share = [](const ShareRequest& each) {
        return Value::Map({{"subject", each.subject}, {"text", each.text}, {"file", each.file}});
    };
    return Value::Map({
        {"links", ListOf(record.links)},
        {"notifications", ListOf(Device::Notifications().Pending(), notification)},
        {"notificationsShown", ListOf(record.notificationsShown, notification)},
        {"shares", ListOf(record.shares, share)},
        {"gallery", ListOf(record.gallery)},
        {"sounds", ListOf(game.SoundsStarted())},
        {"listenerVolume", Sound::ListenerVolume()},
        {"permissionRequests", ListOf(record.permissionRequests)},
        {"requests",
         ListOf(game.GetPlatform().network.sent, [](const HttpRequest& each) { return each.Url(); })},
        {"pageCalls", ListOf(record.pageCalls)},
        {"wifiSettingsOpened", record.wifiSettingsOpened},
        {"orientation", EnumName(Device::CurrentOrientation())},
        {"frameRate", record.frameRate},
        {"screenKeptAwake", record.screenKeptAwake},
        {"quit", Device::WantsToQuit()},
    });
}

Value ReportStats(DrivenGame& game) {
    game.EnsureLaunched();
    const std::vector<double> times = game.TakeFrameTimes();
    int objects = 0;
    ForEachObject([&](SceneObject&) { ++objects; });
    const DrawList& picture = Rendering::Frame();
    return Value::Map({
        {"frames", static_cast<int>(times.size())},
        {"frameMilliseconds", ReportFrameTimes(times)},
        {"drawCalls", static_cast<int>(picture.Batches().size())},
        {"mostDrawCalls", std::max(game.TakeMostDrawCalls(), static_cast<int>(picture.Batches().size()))},
        {"objects", objects},
        {"assets", Assets::LoadedCount()},
        {"textureBytes", TextureBytesOf(picture)},
    });
}

} // namespace wenla
