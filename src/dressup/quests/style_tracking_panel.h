/// The quest's styles above an open category, each ticked while she wears it there.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "dressup/wardrobe/style_slots.h"
#include "engine/scene/component.h"

namespace wenla {

class Toggle;
class UiImage;

class StyleTrackMarker final : public Component {
public:
    StyleSlots style = StyleSlots::All;
    Ref<Toggle> toggle;
    Ref<UiImage> backGround;

    /// Also shows the style's own picture, of those below it.
    void Init(StyleSlots shown);
    void UpdateMarker(bool isActive) const;

    static void Describe(TypeTable<StyleTrackMarker>& type);
};

class StyleTrackingPanel final : public Component {
public:
    Ref<SceneObject> styleButtonContainer;
    Ref<StyleTrackMarker> trackMarker;
    std::vector<Ref<StyleTrackMarker>> markers;
    /// The category the markers were last meant for; the markers themselves follow the open group.
    Slot currentSlot = Slot::BackgroundPicture;

    void SetupStyleMarkers();
    void UpdateMarkers() const;
    void AssignSlot(Slot slot) { currentSlot = slot; }

    static void Describe(TypeTable<StyleTrackingPanel>& type);
};

} // namespace wenla
