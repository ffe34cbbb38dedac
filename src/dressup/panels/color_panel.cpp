#include "dressup/panels/color_panel.h"

#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/slider.h"

namespace wenla {

namespace {

constexpr float Color::*kSliderChannels[] = {&Color::r, &Color::g, &Color::b};
constexpr float kDarkestValue = 0.3f;

} // namespace

void ColorPanel::Describe(TypeTable<ColorPanel>& type) {
    type.Base<WindowsManager>()
        .Required("RGBSliders", &ColorPanel::RGBSliders)
        .Operation("HidePanel", &ColorPanel::HidePanel)
        .Operation("SetHue", &ColorPanel::SetHue)
        .Operation("SetSaturation", &ColorPanel::SetSaturation)
        .Operation("SetValue", &ColorPanel::SetValue)
        .Operation("SetAlpha", &ColorPanel::SetAlpha)
        .Operation("ReturnPrevius", &ColorPanel::ReturnPrevius)
        .Operation("SetDefafult", &ColorPanel::SetDefafult);
}

void ColorPanel::Validate(ContentCheck& check) const {
    WindowsManager::Validate(check);
    check.Expect(RGBSliders.size() == std::size(kSliderChannels),
                 "it needs sliders for hue, saturation and value");
}

void ColorPanel::PrepareImage(ColorizedSprite& colorizedSprite) {
    colorized = colorizedSprite;
    if (colorized->GetColorizedSprites().empty()) {
        return;
    }
    if (!std::exchange(open_, true)) {
        Show();
    }
    ShowColorOnSliders();
}

void ColorPanel::ShowColorOnSliders() {
    tint_ = colorized->colorSprites.WithAlpha(tint_.a);
    for (std::size_t index = 0; index < std::size(kSliderChannels); ++index) {
        RGBSliders.at(index)->SetValue(tint_.*kSliderChannels[index]);
    }
}

void ColorPanel::HidePanel() {
    // Every change of clothes asks for this, mostly while the window is not there.
    if (std::exchange(open_, false)) {
        Hide();
        GameDressUp::Instance->DollInGame()->SaveDollData();
    }
}

void ColorPanel::SetHue(float value) {
    Change(&Color::r, value);
}

void ColorPanel::SetSaturation(float value) {
    Change(&Color::g, value);
}

void ColorPanel::SetValue(float value) {
    Change(&Color::b, Max(value, kDarkestValue));
}

void ColorPanel::SetAlpha(float value) {
    Change(&Color::a, value);
}

void ColorPanel::Change(float Color::*channel, float value) {
    if (std::exchange(tint_.*channel, value) != value && colorized) {
        colorized->SetColorToSprites(tint_);
    }
}

void ColorPanel::ReturnPrevius() {
    if (colorized) {
        colorized->SetDeafult();
        ShowColorOnSliders();
    }
}

void ColorPanel::SetDefafult() {
    ReturnPrevius();
    HidePanel();
}

} // namespace wenla
