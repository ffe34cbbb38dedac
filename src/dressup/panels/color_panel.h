/// Three sliders that recolour a worn item while the player watches.
#pragma once

#include "dressup/wardrobe/dye_preview.h"
#include "shell/windows/windows_manager.h"

namespace wenla {

class ColorizedSprite;
class Slider;

class ColorPanel final : public WindowsManager {
public:
    /// Hue, saturation and value.
    std::vector<Ref<Slider>> RGBSliders;
    /// For each slider, a row of images that show the colours along it. May be left out.
    std::vector<Ref<SceneObject>> beadRows;

    Ref<ColorizedSprite> colorized;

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
    void PaintBeads() const;
    void Change(float Color::*channel, float value);
    void SaveSoon();

    DyePreview preview_;
    Color tint_;
    bool open_ = false;
    bool savePending_ = false;
};

} // namespace wenla
