// The whole game, with `window.finder` for a browser test to find its objects by the names that play scripts
// use. Every answer is JSON: {"value": ...}, or {"error": "..."} when the target is not to be had.

#include "engine/assets/assets.h"
#include "engine/content/catalogue.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_cover.h"
#include "engine/scene/world.h"
#include "hosts/drive/reports.h"
#include "hosts/drive/target.h"
#include "hosts/web/page.h"

#include <emscripten/bind.h>

namespace wenla {
namespace {

std::string Answer(const std::function<Value()>& find) {
    try {
        return Value::Map({{"value", find()}}).ToJson();
    } catch (const std::exception& error) {
        return Value::Map({{"error", std::string(error.what())}}).ToJson();
    }
}

/// Fractions of the screen from its top left, as in scripts.
Value Place(Vec2 point) {
    const Vec2 screen = Screen::Size();
    return Value::List({Value(point.x / screen.x), Value(1 - point.y / screen.y)});
}

struct Finder {
    std::string PressPoint(const std::string& target) {
        return Answer([&] { return Place(Target(target).PressPoint()); });
    }
    /// The middle of its area, whether or not a finger could press it there.
    std::string Middle(const std::string& target) {
        return Answer([&] { return Place(Target(target).Area().Center()); });
    }
    std::string Area(const std::string& target) {
        return Answer([&] {
            const Rect area = Target(target).Area();
            return Value::List({Place({area.min.x, area.max.y}), Place({area.max.x, area.min.y})});
        });
    }
    std::string Visible(const std::string& target) {
        return Answer([&] { return Value(Target(target).IsVisible()); });
    }
    std::string Field(const std::string& target, const std::string& field) {
        return Answer([&] { return ReportField(Target(target).FindObject(), field); });
    }
    std::string Text(const std::string& target) {
        return Answer([&] { return ReportText(Target(target).FindObject()); });
    }
    /// Whether that scene is loaded and its cover gone.
    std::string Scene(const std::string& address) {
        return Answer([&] {
            for (const Ref<SceneCover>& cover : World::FindAll<SceneCover>(Search::IncludeInactive)) {
                if (cover->IsCovering()) {
                    return Value(false);
                }
            }
            const std::optional<std::string> id = Assets::Store().IdOf(address);
            return Value(id && id == Assets::Store().IdOf(World::SceneName()));
        });
    }
    /// Whether what the key names is on the device, downloaded or built in.
    std::string OnDevice(const std::string& key) {
        return Answer([&] { return Value(Catalogue::IsOnDevice(key)); });
    }
    std::string Setting(const std::string& key) {
        return Answer([&] { return ReportSettings().At(key); });
    }
};

} // namespace

EMSCRIPTEN_BINDINGS(finder) {
    emscripten::class_<Finder>("Finder")
        .function("pressPoint", &Finder::PressPoint)
        .function("middle", &Finder::Middle)
        .function("area", &Finder::Area)
        .function("visible", &Finder::Visible)
        .function("field", &Finder::Field)
        .function("text", &Finder::Text)
        .function("scene", &Finder::Scene)
        .function("onDevice", &Finder::OnDevice)
        .function("setting", &Finder::Setting);
    JsValue::global().set("finder", Finder());
}

} // namespace wenla
