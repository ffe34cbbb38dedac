/*
 * Fills in the copied buttons: `SetUp` gives a button its name, label and tap handler together,
 * and `AdsBtn` builds on it with a format, an implementation id and a colour.
 */
#include "frame/cheats/cheat_buttons.h"

#include "engine/types/type_table.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

void CheatButton::Describe(TypeTable<CheatButton>& type) {
    type.Required("label", &CheatButton::label);
}

void CheatButton::SetUp(const std::string& text, Callback<> onTap) {
    Owner().SetName(text);
    label->SetText(text);
    onTap_ = std::move(onTap);
}

void CheatDaysBtn::Describe(TypeTable<CheatDaysBtn>& type) {
    type.Required("button", &CheatDaysBtn::button).Required("text", &CheatDaysBtn::text);
}

void AdsBtn::Describe(TypeTable<AdsBtn>& type) {
    type.Base<CheatButton>().Required("image", &AdsBtn::image);
}

void AdsBtn::Init(AdsType adsType, const std::string& implId,
                  Callback<AdsType, const std::string&> clickCallback) {
    implId_ = implId;
    // Captures by value, because the handler runs on a later tap, when the `implId` reference may
    // no longer be valid.
    SetUp(implId, [adsType, implId, clickCallback] { clickCallback(adsType, implId); });
}

void AdsBtn::SetColor(Color color) {
    image->SetColor(color);
}

} // namespace wenla
