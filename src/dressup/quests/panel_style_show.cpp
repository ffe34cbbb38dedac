/*
 * Shows a list of styles on a fixed set of chips. ActivatePanel clears every chip, then gives each
 * style a chip in order, places it and activates it. A chip shows its style by switching on the
 * matching picture or by tinting its pictures, and writes the style's name beside it.
 */
#include "dressup/quests/panel_style_show.h"

#include "dressup/wardrobe/formuls.h"
#include "engine/render/tinted.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"

namespace wenla {

void StylePanelSelf::Describe(TypeTable<StylePanelSelf>& type) {
    type.Field("slot", &StylePanelSelf::slot);
}

void Style::Describe(TypeTable<Style>& type) {
    type.Required("panelImage", &Style::panelImage)
        .Field("panelStyles", &Style::panelStyles)
        .Required("text", &Style::text)
        .Field("slot", &Style::slot);
}

// The search includes inactive objects because DisableAllStilePanels switches the pictures off;
// otherwise a later call would not find them again.
std::vector<Ref<StylePanelSelf>> Style::Pictures() const {
    return panelStyles.empty() ? panelImage->FindAllBelow<StylePanelSelf>(Search::IncludeInactive)
                               : panelStyles;
}

void Style::Activate(bool colorChange) const {
    DisableAllStilePanels();
    if (colorChange) {
        ChangeColorSlotPanel(slot);
    } else {
        EnabelSlotPanel(slot);
    }
    // Comes after DisableAllStilePanels, since a picture may sit on the plate itself, and the
    // plate would then have been switched off with it.
    panelImage->SetActive(true);
    text->Owner().SetActive(true);
    text->SetText(Formuls::GetNameByStyle(slot));
}

void Style::Deactivate() const {
    panelImage->SetActive(false);
    text->Owner().SetActive(false);
    DisableAllStilePanels();
}

void Style::DisableAllStilePanels() const {
    for (const Ref<StylePanelSelf>& picture : Pictures()) {
        picture->Owner().SetActive(false);
    }
}

void Style::EnabelSlotPanel(StyleSlots style) const {
    for (const Ref<StylePanelSelf>& picture : Pictures()) {
        if (picture->slot == style) {
            picture->Owner().SetActive(true);
        }
    }
}

// Tints every picture, whatever its own `slot`, and leaves switching on to the caller.
void Style::ChangeColorSlotPanel(StyleSlots style) const {
    for (const Ref<StylePanelSelf>& picture : Pictures()) {
        picture->Get<Tinted>()->SetColor(Formuls::GetColorByStyle(style));
    }
}

void StylesPosition::Describe(TypeTable<StylesPosition>& type) {
    type.Required("positions", &StylesPosition::positions);
}

void PanelStyleShow::Describe(TypeTable<PanelStyleShow>& type) {
    type.Required("styles", &PanelStyleShow::styles)
        .Field("stylesPositions", &PanelStyleShow::stylesPositions)
        .Field("neutralStyle", &PanelStyleShow::neutralStyle)
        .Field("colorChenge", &PanelStyleShow::colorChenge);
}

void PanelStyleShow::ActivatePanel(const std::vector<StyleSlots>& slots) {
    if (neutralStyle) {
        neutralStyle->SetActive(slots.empty());
    }
    for (const Style& chip : styles) {
        chip.Deactivate();
    }
    // With five slots and three chips this fills three. With no slots it does not run, so
    // `slots.size() - 1` below is not reached with a size of zero.
    for (int index = 0; index < Min(Count(slots), Count(styles)); ++index) {
        Style& chip = styles[index];
        if (!stylesPositions.empty()) {
            // The row is chosen by the number of slots: two slots use entry 1, whose positions 0
            // and 1 place the chips.
            const SceneObject& place = *stylesPositions.at(slots.size() - 1).positions.at(index);
            chip.panelImage->SetLocalPosition(place.LocalPosition());
            chip.panelImage->SetLocalScale(place.LocalScale());
        }
        // Must be set before Activate, which takes the picture, colour and name from it.
        chip.slot = slots[index];
        chip.Activate(colorChenge);
    }
}

} // namespace wenla
