/*
 * Recolours the sprites of one ColorizedSprite from sliders and saves the doll as it goes.
 * PrepareImage picks the item and opens the window, the setters pass each slider's value to
 * Change, and Change recolours the sprites and asks SaveSoon for a delayed save. tint_ is the
 * shared state: its r, g and b carry hue, saturation and value, not red, green and blue. HidePanel
 * saves at once, so a delayed save that ends after it has nothing left to do.
 */
#include "dressup/panels/color_panel.h"

#include "dressup/doll/doll.h"
#include "dressup/room/game_dress_up.h"
#include "dressup/wardrobe/colorized_sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_image.h"

namespace wenla {

namespace {

// The order matches RGBSliders: slider 0 drives r as hue, slider 1 drives g as saturation, slider
// 2 drives b as value.
constexpr float Color::*kSliderChannels[] = {&Color::r, &Color::g, &Color::b};
constexpr float kDarkestValue = 0.3f;
/// While a slider is dragged, the colour is saved this often, so that a crash loses only the last moment.
constexpr float kSaveSeconds = 0.3f;

} // namespace

void ColorPanel::Describe(TypeTable<ColorPanel>& type) {
    type.Base<WindowsManager>()
        .Required("RGBSliders", &ColorPanel::RGBSliders)
        .State("prevusColor", &ColorPanel::prevusColor)
        .Marked(CanBeEmpty)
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
    const std::vector<Ref<SpriteRenderer>>& sprites = colorized->GetColorizedSprites();
    if (sprites.empty()) {
        return;
    }
    // A second item picked while the window is up only changes the target; Show runs again only
    // after HidePanel has cleared open_.
    if (!std::exchange(open_, true)) {
        Show();
    }
    ShowColorOnSliders();
    prevusColor.clear();
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        prevusColor.push_back(sprite->GetColor());
    }
}

void ColorPanel::ShowColorOnSliders() {
    // The alpha stays the panel's own and isn't read from the item. tint_ is set before the
    // sliders move, so if one reports its new hue or saturation back, Change finds no difference
    // and doesn't save.
    tint_ = colorized->colorSprites.WithAlpha(tint_.a);
    for (std::size_t index = 0; index < std::size(kSliderChannels); ++index) {
        RGBSliders.at(index)->SetValue(tint_.*kSliderChannels[index]);
    }
}

void ColorPanel::HidePanel() {
    open_ = false;
    Hide();
    GameDressUp::Instance->DollInGame()->SaveDollData();
}

void ColorPanel::SetHue(float value) {
    Change(&Color::r, value);
}

void ColorPanel::SetSaturation(float value) {
    Change(&Color::g, value);
}

void ColorPanel::SetValue(float value) {
    // A slider at 0.1 gives 0.3, while one at 0.8 passes unchanged.
    Change(&Color::b, Max(value, kDarkestValue));
}

void ColorPanel::SetAlpha(float value) {
    Change(&Color::a, value);
}

void ColorPanel::Change(float Color::*channel, float value) {
    // The value is stored even when there is no item, but sprites are recoloured only on a real
    // change.
    if (std::exchange(tint_.*channel, value) != value && colorized) {
        colorized->SetColorToSprites(tint_);
        SaveSoon();
    }
}

// The first change starts the timer and later ones join it without restarting it, so a long drag
// still gets saved. Changes at 0, 0.1 and 0.2 seconds share the save at 0.3.
void ColorPanel::SaveSoon() {
    if (std::exchange(savePending_, true)) {
        return;
    }
    // The flag is cleared on completion and on a kill alike; if it stayed set after a kill, no
    // later change would start a timer.
    Tweens::Timer(*this, kSaveSeconds)
        .OnComplete(*this,
                    [this] {
                        savePending_ = false;
                        if (open_) {
                            GameDressUp::Instance->DollInGame()->SaveDollData();
                        }
                    })
        .OnKill(*this, [this] { savePending_ = false; });
}

void ColorPanel::ReturnPrevius() {
    if (colorized) {
        colorized->SetDeafult();
        // Reads the item's colour again, so it must follow the reset.
        ShowColorOnSliders();
        SaveSoon();
    }
}

void ColorPanel::SetDefafult() {
    // The reset comes first, so that the save in HidePanel already holds the restored colours.
    ReturnPrevius();
    HidePanel();
}

} // namespace wenla
