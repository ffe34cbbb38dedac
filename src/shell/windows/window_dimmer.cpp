/*
 * Dims the screen by setting this object's image alpha every late update: opacity, times how far
 * the window's panel is open, reduced by what later windows on the same canvas already dim. The
 * dimmer must be a direct child of its window, or CoveredInFront looks at the wrong siblings.
 */
#include "shell/windows/window_dimmer.h"

#include "engine/core/text_tools.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"

#include <algorithm>

namespace wenla {

void WindowDimmer::Describe(TypeTable<WindowDimmer>& type) {
    type.Required("panel", &WindowDimmer::panel).Field("opacity", &WindowDimmer::opacity);
}

void WindowDimmer::Validate(ContentCheck& check) const {
    check.Expect(Contains(Name(), "Screen"),
                 "a dimmer's name must contain \"Screen\", or its window scales it");
    check.Expect(static_cast<bool>(Get<UiImage>()), "a dimmer needs a UiImage");
}

float WindowDimmer::OwnShare() const {
    // Clamped because the OutBack easing of a window carries the scale past 1 before it settles.
    return Owner().IsActiveInWorld() && panel->IsActive() ? Clamp01(panel->LocalScale().y) : 0;
}

float WindowDimmer::CoveredInFront() const {
    const SceneObject* window = Owner().Parent();
    const SceneObject* canvas = window ? window->Parent() : nullptr;
    if (!canvas) {
        return 0;
    }
    float covered = 0;
    bool inFront = false;
    for (const Ref<SceneObject>& other : canvas->Children()) {
        if (inFront && other->IsActiveInWorld()) {
            for (const Ref<SceneObject>& part : other->Children()) {
                if (const Ref<WindowDimmer> dimmer = part->Get<WindowDimmer>()) {
                    covered = std::max(covered, dimmer->OwnShare());
                }
            }
        }
        // Set after the test above, so the dimmer's own window does not count as one in front.
        inFront = inFront || other.Get() == window;
    }
    return covered;
}

void WindowDimmer::OnLateUpdate() {
    // With opacity 0.6, a full own share and a half open window in front, this gives 0.6 * 1 * (1
    // - 0.5) = 0.3.
    Get<UiImage>()->SetAlpha(opacity * OwnShare() * (1 - CoveredInFront()));
}

} // namespace wenla
