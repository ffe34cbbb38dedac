#include "shell/windows/window_dimmer.h"

#include "engine/core/text_tools.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

void WindowDimmer::Describe(TypeTable<WindowDimmer>& type) {
    type.Required("panel", &WindowDimmer::panel).Field("opacity", &WindowDimmer::opacity);
}

void WindowDimmer::Validate(ContentCheck& check) const {
    check.Expect(Contains(Name(), "Screen"),
                 "a dimmer's name must contain \"Screen\", or its window scales it");
    check.Expect(static_cast<bool>(Get<UiImage>()), "a dimmer needs a UiImage");
}

void WindowDimmer::OnLateUpdate() {
    Get<UiImage>()->SetAlpha(panel->IsActive() ? opacity * Clamp01(panel->LocalScale().y) : 0);
}

} // namespace wenla
