#include "engine/ui/ui_types.h"

#include "engine/text/font.h"
#include "engine/types/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"
#include "engine/ui/graphics/ui_texture.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/pointer/pointer_events.h"
#include "engine/ui/ui_group.h"
#include "engine/ui/ui_rect.h"

namespace wenla {

void RegisterUiTypes(TypeRegistry& types) {
    types.Add<Font, Canvas, UiRect, UiGroup, UiClip>()
        .Add<UiImage, UiTexture, UiText>()
        .Add<Button, Toggle, Slider, TextField, ScrollView, PointerEvents>()
        .Add<RowLayout, ColumnLayout, GridLayout>();
}

} // namespace wenla
