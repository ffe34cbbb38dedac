/*
 * Appends a coloured x2 to the label's own text at start.
 */
#include "dressup/show/stage/claim_x2_text.h"

#include "engine/core/format.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

void ClaimX2Text::Describe(TypeTable<ClaimX2Text>& type) {
    type.Required("text", &ClaimX2Text::text).Field("x2Color", &ClaimX2Text::x2Color);
}

void ClaimX2Text::OnStart() {
    // Reads the current text back, so running it again would append a second x2.
    text->SetText(Format("{} <color={}>x2</color>", text->Text(), x2Color.ToText()));
}

} // namespace wenla
