/// Three sliders that recolour a worn item while the player watches.
#pragma once

#include "engine/core/color.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class ColorizedSprite;
class Slider;

class ColorPanel final : public WindowsManager {
public:
    /// Hue, saturation and value.
    std::vector<Ref<Slider>> RGBSliders;
    Ref<ColorizedSprite> colorized;
    /// The colours of its sprites when the window opened.
    std::vector<Color> prevusColor;

    void PrepareImage(ColorizedSprite& colorizedSprite);
    /// Also saves the outfit.
    void HidePanel();
    void SetHue(float value);
    void SetSaturation(float value);
    /// Never so dark that the drawing is lost.
    void SetValue(float value);
    void SetAlpha(float value);
    /// Both give the item its own colours back; the second also closes the window.
    void ReturnPrevius();
    void SetDefafult();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ColorPanel>& type);

private:
    void ShowColorOnSliders();
    void Change(float Color::*channel, float value);
    void SaveSoon();

    Color tint_;
    bool open_ = false;
    bool savePending_ = false;
};

} // namespace wenla
