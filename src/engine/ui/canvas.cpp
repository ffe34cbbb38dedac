/*
 * Fits root canvases to the screen and walks the objects below them, parents before children, to
 * draw them. A canvas enters a per-run list in `OnWake`; `UpdateAll` and `FollowScreen` then fit
 * and lay out the active roots found there. `ViewOf` climbs to the root and builds an object's
 * view on the way back, while `WalkFrom` carries a view down to the children. Both go through
 * `Enter`, so a looked-up view matches the one used for drawing.
 */
#include "engine/ui/canvas.h"

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "engine/render/pipeline/draw_list.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_rect.h"

#include <cmath>

namespace wenla {
namespace {

/// Before any game component, so that their wake hooks find the interface in its place.
constexpr int kWakeOrder = -1000;

struct AwakeCanvases {
    std::vector<Ref<Canvas>> list;
};

// Drops the canvases that are gone, then returns the roots as a separate list: an update that
// wakes another canvas appends to the awake list, which would upset a loop over it.
std::vector<Ref<Canvas>> ActiveRoots() {
    std::vector<Ref<Canvas>>& awake = PerRun<AwakeCanvases>().list;
    std::erase_if(awake, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : awake) {
        if (canvas->Owner().IsActiveInWorld() && canvas->IsRoot()) {
            roots.push_back(canvas);
        }
    }
    return roots;
}

/// Turns the view of a parent into that of its child.
void Enter(const SceneObject& object, UiView& view) {
    // The order matters: elements adjust the view last, because some, such as `Control`, scale
    // about the centre of the area set here.
    view.toScreen = view.toScreen * object.LocalMatrix();
    view.area = UiRect::AreaOf(object);
    ForEachElement(object, [&](const UiElement& element) { element.Affect(view); });
}

// Expects `view` to be that of `object` already. A scale of 0 on either axis, or an empty clip,
// ends the walk for the whole branch.
void WalkFrom(SceneObject& object, const UiView& view, const Canvas::Visitor& visit) {
    if (view.toScreen.Determinant() == 0 || (view.clip && view.clip->IsEmpty())) {
        return;
    }
    visit(object, view);
    for (const Hold<SceneObject>& child : object.ChildList()) {
        if (!child->IsActive()) {
            continue;
        }
        const Ref<Canvas> nested = child->Get<Canvas>();
        // A disabled nested canvas hides its branch. One with an `order` of its own is walked from
        // its own `OnDraw`, and would appear twice if it were entered here too.
        if (nested && !(nested->IsEnabled() && nested->FollowsCanvas())) {
            continue;
        }
        // Each child starts from a fresh copy, so the tint or clip of one never reaches its
        // siblings.
        UiView childView = view;
        Enter(*child, childView);
        WalkFrom(*child, childView, visit);
    }
}

void DrawObject(const SceneObject& object, const UiView& view, DrawList& list, const DrawView& target) {
    if (view.tint.a <= 0) {
        return;
    }
    if (view.clip) {
        list.PushClip(*view.clip);
    }
    ForEachElement(object, [&](const UiElement& element) {
        list.SetTransform(view.toScreen);
        Guard(&element, "drawing", [&] { element.Draw(list, view); });
    });
    for (const Ref<Drawable>& guest : object.GetAll<Drawable>()) {
        // Nested canvases are left out because the walk itself reaches their objects.
        if (guest->IsRunning() && guest->FollowsCanvas() && !guest.As<Canvas>()) {
            // A guest is not given the `UiView`, so the tint's alpha reaches it through the list:
            // an opacity of 0.5 and an alpha of 0.4 draw it at 0.2. The old opacity is put back
            // for the next guest.
            const float opacity = list.Opacity();
            list.SetOpacity(opacity * view.tint.a);
            guest->Draw(list, target);
            list.SetOpacity(opacity);
        }
    }
    if (view.clip) {
        list.PopClip();
    }
}

} // namespace

void Canvas::Describe(TypeTable<Canvas>& type) {
    type.Base<Drawable>()
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::camera)
        .Field("referenceSize", &Canvas::referenceSize)
        .Field("match", &Canvas::match)
        .Field("matchWeight", &Canvas::matchWeight)
        .State("scaleFactor", &Canvas::ScaleFactor)
        .Order(kWakeOrder);
}

void Canvas::Validate(ContentCheck& check) const {
    // `ScaleFactor` divides by both sides.
    check.Expect(referenceSize.x > 0 && referenceSize.y > 0, "a canvas's referenceSize must be above zero");
    // `Fit` overwrites the position, rotation and scale of such a canvas.
    check.Expect(!FillsScreen() || !Get<UiRect>(), "a canvas that fills the screen takes no UiRect");
}

Ref<Canvas> Canvas::RootAbove(const SceneObject& object) {
    Ref<Canvas> root;
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (Ref<Canvas> canvas = above->Get<Canvas>()) {
            // The search goes on after a hit, so the last canvas found, the outermost, wins.
            root = std::move(canvas);
        }
    }
    return root;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::World) {
        return 1;
    }
    // With a screen of 2000 x 1000 and a reference of 1000 x 1000 the ratios are 2 and 1: `Expand`
    // gives 1 and `Shrink` gives 2.
    const Vec2 ratio = Screen::Size() / root.referenceSize;
    switch (root.match) {
    case ScreenMatch::Expand:
        return Min(ratio.x, ratio.y);
    case ScreenMatch::Shrink:
        return Max(ratio.x, ratio.y);
    case ScreenMatch::WidthOrHeight:
        break;
    }
    // A weighted geometric mean: ratios of 4 and 1 give 4 at weight 0, 2 at 0.5 and 1 at weight 1.
    return std::pow(ratio.x, 1 - root.matchWeight) * std::pow(ratio.y, root.matchWeight);
}

void Canvas::UpdateAll() {
    for (const Ref<Canvas>& canvas : ActiveRoots()) {
        canvas->Update();
    }
}

void Canvas::FollowScreen() {
    for (const Ref<Canvas>& canvas : ActiveRoots()) {
        if (canvas->fittedScreen_ != Screen::Size()) {
            canvas->Update();
        }
    }
}

bool Canvas::IsShownBy(const Camera* viewer) const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) {
        return !viewer;
    }
    // The layer is that of this canvas's own object, while mode and camera come from the root.
    return viewer && viewer->layers.Has(Owner().GetLayer()) &&
           (root.mode == CanvasMode::World || root.OwnCamera() == viewer);
}

void Canvas::Walk(const Affine& worldToScreen, bool drawing, const Visitor& visit) const {
    if (const std::optional<UiView> view = ViewOf(Owner(), worldToScreen, drawing)) {
        WalkFrom(Owner(), *view, visit);
    }
}

// Recurses up to the root canvas. An inactive object, a disabled canvas on the way, or no canvas
// at all gives none.
std::optional<UiView> Canvas::ViewOf(const SceneObject& object, const Affine& worldToScreen, bool drawing) {
    const Ref<Canvas> canvas = object.Get<Canvas>();
    if (!object.IsActiveInWorld() || (canvas && !canvas->IsEnabled())) {
        return std::nullopt;
    }

    const SceneObject* parent = object.Parent();
    std::optional<UiView> view;
    if (canvas && canvas->IsRoot()) {
        view.emplace();
        // Stops at the parent's matrix, since `Enter` below adds the root's own local one.
        view->toScreen = parent ? worldToScreen * parent->WorldMatrix() : worldToScreen;
        view->drawing = drawing;
    } else if (parent) {
        view = ViewOf(*parent, worldToScreen, drawing);
    }
    if (view) {
        // Has to come before `Enter`, so that a clip set by this object's own elements survives.
        // The tint from above is kept.
        if (canvas && !canvas->FollowsCanvas()) {
            view->clip.reset();
        }
        Enter(object, *view);
    }
    return view;
}

Drawable::CanvasRole Canvas::GetCanvasRole() const {
    return IsOverlay() ? CanvasRole::Overlay : CanvasRole::InWorld;
}

void Canvas::OnWake() {
    // Nested canvases are listed too; whether one is a root is asked anew at each update.
    PerRun<AwakeCanvases>().list.emplace_back(*this);
    Fit();
}

void Canvas::OnEnabled() {
    Fit();
}

void Canvas::OnStart() {
    Update();
}

void Canvas::OnDraw(DrawList& list, const DrawView& view) {
    if (!IsShownBy(view.camera)) {
        return;
    }
    Walk(view.toTarget, true, [&](const SceneObject& object, const UiView& objectView) {
        DrawObject(object, objectView, list, view);
    });
}

Ref<Camera> Canvas::OwnCamera() const {
    return camera ? camera : Camera::Main();
}

void Canvas::Fit() {
    // Noted before the early returns, so a `World` canvas is not updated by `FollowScreen` on
    // every frame.
    const bool resized = std::exchange(fittedScreen_, Screen::Size()) != Screen::Size();
    if (!FillsScreen()) {
        return;
    }
    if (resized) {
        UiRect::AnchorChildren(Owner());
    }

    Affine screenToWorld;
    if (mode == CanvasMode::Camera) {
        const Ref<Camera> viewer = OwnCamera();
        if (!viewer) {
            return;
        }
        screenToWorld = viewer->ToTarget(Screen::Size()).Inverse().value_or(Affine{});
    }
    const Vec2 parentScale = Owner().Parent() ? Owner().Parent()->WorldScale() : Vec2::All(1);
    if (parentScale.x == 0 || parentScale.y == 0) {
        return;
    }
    Owner().SetPosition(screenToWorld.Apply(Screen::Area().Center()));
    Owner().SetRotation(screenToWorld.xAxis.Angle());
    // Local scale multiplies the parent's, hence the division: a factor of 2, pixels 0.01 world
    // units long and a parent scale of 2 give 0.01. A parent scale of zero has returned above.
    Owner().SetLocalScale(Vec2::All(ScaleFactor() * screenToWorld.xAxis.Length()) / parentScale);
}

void Canvas::Update() {
    Guard(this, "layout", [&] {
        Fit();
        Layout::Refresh(Owner());
    });
}

} // namespace wenla
