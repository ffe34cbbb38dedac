/// Styles shown as a row of small plates.
#pragma once

#include "dressup/wardrobe/style_slots.h"
#include "engine/scene/component.h"

namespace wenla {

class UiText;

/// Marks a chip's picture for one style.
class StylePanelSelf final : public Component {
public:
    StyleSlots slot = StyleSlots::All;

    static void Describe(TypeTable<StylePanelSelf>& type);
};

/// One chip.
struct Style {
    Ref<SceneObject> panelImage;
    /// Left out, they are those on and below the plate.
    std::vector<Ref<StylePanelSelf>> panelStyles;
    Ref<UiText> text;
    StyleSlots slot = StyleSlots::All;

    /// Shows `slot` by its picture, or with `colorChange` by its colour.
    void Activate(bool colorChange) const;
    void Deactivate() const;
    void DisableAllStilePanels() const;
    void EnabelSlotPanel(StyleSlots style) const;
    void ChangeColorSlotPanel(StyleSlots style) const;

    static void Describe(TypeTable<Style>& type);

private:
    std::vector<Ref<StylePanelSelf>> Pictures() const;
};

/// The place and scale of each chip in a row of some length.
struct StylesPosition {
    std::vector<Ref<SceneObject>> positions;

    static void Describe(TypeTable<StylesPosition>& type);
};

class PanelStyleShow final : public Component {
public:
    std::vector<Style> styles;
    /// For a row of one chip, of two, and so on. Without any, a layout component places the chips.
    std::vector<StylesPosition> stylesPositions;
    /// Shown for an empty list. May be none.
    Ref<SceneObject> neutralStyle;
    bool colorChenge = false;

    /// Styles beyond the last chip are left out.
    void ActivatePanel(const std::vector<StyleSlots>& slots);

    static void Describe(TypeTable<PanelStyleShow>& type);
};

} // namespace wenla
