/*
 * Both components narrow the view they are given: tints multiply, pointer reach can be lost but
 * not regained, and clips shrink.
 */
#include "engine/ui/ui_group.h"

#include "engine/types/type_table.h"

namespace wenla {

void UiGroup::Describe(TypeTable<UiGroup>& type) {
    type.Field("color", &UiGroup::color)
        .Property("alpha", &UiGroup::Alpha, &UiGroup::SetAlpha)
        .Field("interactable", &UiGroup::interactable)
        .Field("catchesPointer", &UiGroup::catchesPointer);
}

void UiGroup::Affect(UiView& view) const {
    view.tint = view.tint * color.WithAlpha(Clamp01(color.a));
    view.catchesPointer = view.catchesPointer && catchesPointer;
}

void UiClip::Describe(TypeTable<UiClip>& type) {
    type.Field("margin", &UiClip::margin);
}

void UiClip::Affect(UiView& view) const {
    // The margin comes off in the object's own space, before the change to pixels, so it scales
    // with the object.
    const Rect own = view.toScreen.Apply(margin.Inside(view.area));
    view.clip = view.clip ? view.clip->Intersection(own) : own;
}

} // namespace wenla
