/// Draws the interface objects below it, in hierarchy order, and scales them to the screen.
#pragma once

#include "engine/core/enums.h"
#include "engine/input/screen.h"
#include "engine/render/drawable.h"

#include <functional>

namespace wenla {

struct UiView;

/// `Overlay` fills the screen, over every camera, and world positions on it are screen pixels. `Camera`
/// fills one camera's view and is sorted among its sprites. `World` stays where its object is put.
WENLA_ENUM(CanvasMode, Overlay, Camera, World)

/// How the reference size meets the screen. `Expand` keeps all of it visible, `Shrink` leaves no screen
/// beyond it, and `WidthOrHeight` goes by the weight.
WENLA_ENUM(ScreenMatch, Expand, Shrink, WidthOrHeight)

/// Disabling it hides everything below and lets presses through, while those objects go on running.
/// A canvas below another takes the root's mode and scale. With an `order` it is sorted and clipped apart
/// from the canvas above: `object.Add<Canvas>().order = 30` lifts an object over the rest.
class Canvas final : public Drawable {
public:
    CanvasMode mode = CanvasMode::Overlay;
    /// For the `Camera` mode; the main camera when not set.
    Ref<Camera> camera;
    Vec2 referenceSize{Screen::kDesignWidth, Screen::kDesignHeight};
    ScreenMatch match = ScreenMatch::Expand;
    /// 0 matches the width, 1 the height.
    float matchWeight = 0;

    /// The outermost canvas on or above `object`; none outside the interface.
    static Ref<Canvas> RootAbove(const SceneObject& object);
    const Canvas& Root() const { return *RootAbove(Owner()); }
    bool IsRoot() const { return &Root() == this; }
    bool IsOverlay() const { return Root().mode == CanvasMode::Overlay; }
    bool FillsScreen() const { return mode != CanvasMode::World && IsRoot(); }

    /// Screen pixels to an interface unit; 1 in the world. Valid at any time.
    float ScaleFactor() const;
    /// The screen, in interface units.
    Vec2 Size() const { return Screen::Size() / ScaleFactor(); }

    /// Places every canvas and layout now; otherwise that happens before the frame is drawn.
    static void UpdateAll();
    /// For the engine's frame: updates the canvases whose screen has changed.
    static void FollowScreen();

    /// Whether `viewer` draws it; null stands for the overlay.
    bool IsShownBy(const Camera* viewer) const;
    /// Visits the objects that it draws, back to front, each with its view.
    using Visitor = std::function<void(SceneObject&, const UiView&)>;
    void Walk(const Affine& worldToScreen, bool drawing, const Visitor& visit) const;
    /// The view of an object on any canvas; none while it is hidden.
    static std::optional<UiView> ViewOf(const SceneObject& object, const Affine& worldToScreen, bool drawing);

    CanvasRole GetCanvasRole() const override;
    bool FollowsCanvas() const override { return order == 0 && !IsRoot(); }
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Canvas>& type);

private:
    void OnWake() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDraw(DrawList& list, const DrawView& view) override;

    Ref<Camera> OwnCamera() const;
    void Fit();
    void Update();

    Vec2 fittedScreen_;
};

} // namespace wenla
