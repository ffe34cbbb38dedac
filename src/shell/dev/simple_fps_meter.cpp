/*
 * Builds its own overlay at the start, a canvas with a box and a text inside it, then fits both to
 * the screen and writes the rate each frame.
 */
#include "shell/dev/simple_fps_meter.h"

#include "engine/core/clock.h"
#include "engine/input/screen.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/ui_rect.h"

namespace wenla {

namespace {

constexpr int kTopmostOrder = 10000;
constexpr Color kBoxColor{0, 0, 0, 0.5f};
// How many of each fit across the screen.
constexpr int kBoxesAcross = 8;
constexpr int kLettersAcross = 18;
constexpr Vec2 kTopLeft{0, 1};

} // namespace

void SimpleFpsMeter::OnStart() {
    SceneObject& overlay = World::Create("FpsOverlay", Owner());
    overlay.Add<Canvas>().order = kTopmostOrder;

    SceneObject& box = World::Create("Box", overlay);
    box_ = box.Add<UiRect>();
    box_->SetAnchors(Anchors::At(kTopLeft));
    box_->SetPivot(kTopLeft);
    UiImage& backdrop = box.Add<UiImage>();
    backdrop.color = kBoxColor;
    // Otherwise the box would take presses meant for what lies under it.
    backdrop.catchesPointer = false;

    label_ = World::Create("Rate", box).Add<UiText>();
    label_->color = Color::White();
    label_->align = {{0, 0.5f}};
}

void SimpleFpsMeter::OnUpdate() {
    // Sizes are worked out in pixels but set in canvas units. At a width of 1920 and a scale of 2,
    // the box is 240 pixels or 120 units, and the letters 106 pixels or 53 units.
    const float unitsPerPixel = 1 / Canvas::RootAbove(box_->Owner())->ScaleFactor();
    box_->SetSize(Vec2::All(static_cast<float>(Screen::Width() / kBoxesAcross) * unitsPerPixel));
    label_->size = static_cast<float>(Screen::Width() / kLettersAcross) * unitsPerPixel;
    // A frame that took no time has no rate; the last one stays.
    if (Time::Delta() > 0) {
        // The rate of this one frame, cut and not rounded: 0.016 seconds gives 62.
        label_->SetText(std::to_string(TruncateToInt(1 / Time::Delta())));
    }
}

void SimpleFpsMeter::OnDestroyed() {
    if (box_) {
        // The parent is the overlay, so the box and the label go with it.
        box_->Owner().Parent()->Destroy();
    }
}

} // namespace wenla
