/// Looks at the world from its object's position, for the screen or for a picture.
#pragma once

#include "engine/core/color.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace wenla {

/// It always shows the whole of its frame, which has the design's proportions; a wider or taller target
/// sees more around it.
class Camera final : public Component {
public:
    /// At which one drawing pixel is one pixel of the design frame.
    static constexpr float kDefaultSize = 9.6f;

    /// Half the height of the frame, in world units. Smaller is closer.
    float size = kDefaultSize;
    /// Cameras draw from the lowest depth up.
    int depth = 0;
    LayerMask layers;
    /// Only the first camera's shows. A picture's is clear unless it says otherwise.
    std::optional<Color> background;
    /// Whether `Main` may give this one.
    bool main = true;
    /// In pixels. A camera that has one stays off the screen and only takes pictures.
    Vec2 pictureSize;
    /// Puts what it shows on the screen among the overlay canvases: over those of a lower order, under the
    /// rest. Without one it is under every overlay.
    std::optional<int> amongOverlays;

    /// The screen camera of the lowest depth among those marked `main`; valid from the first wake on.
    static Ref<Camera> Main();

    bool DrawsToScreen() const { return pictureSize == Vec2{}; }
    /// The size of the screen, or of its pictures.
    Vec2 TargetSize() const;
    float Aspect() const;
    /// Half of what it really sees, in world units: on a tall screen y is more than `size`.
    Vec2 HalfView() const;
    /// What it sees of the world.
    Rect View() const { return Rect::Around(Position(), HalfView() * 2); }
    /// Sets `size` so that `HalfView().y` is this on the present target.
    void SetHalfViewHeight(float halfHeight);

    /// Screen points are pixels, y up from the bottom left.
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// Viewport points run from (0, 0) at the bottom left to (1, 1).
    Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * TargetSize()); }
    Vec2 WorldToViewport(Vec2 worldPoint) const { return WorldToScreen(worldPoint) / TargetSize(); }
    /// From the world to the pixels of a target of that size.
    Affine ToTarget(Vec2 targetSize) const;

    /// What it sees now, without overlays, even if it is switched off.
    Bitmap TakePicture() const;
    Bitmap TakePicture(int width, int height) const;

    static void Describe(TypeTable<Camera>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    float PixelsPerUnit(Vec2 targetSize) const;
};

} // namespace wenla
