/// Holds a tutorial's step until the heroine is dressed, and marks the parts of her that are not.
#pragma once

#include "dressup/wardrobe/slot.h"
#include "engine/scene/component.h"

namespace wenla {

class TutoDoScript;

class CheckNeedItemsSlotEquipped final : public Component {
public:
    struct NeedSlots {
        /// Shown for a while when she tries to leave without it.
        Ref<SceneObject> place;
        TypeItem needSlot = TypeItem::None;
        /// Met by the latest check.
        bool alreadyHave = false;

        static void Describe(TypeTable<NeedSlots>& type);
    };

    std::vector<NeedSlots> needsSlots;
    Ref<TutoDoScript> tutoDoScript;

    /// The active one, or none.
    static Ref<CheckNeedItemsSlotEquipped> Instance();

    /// Whether she may leave. Outside its step she always may.
    bool Check();
    /// Ends its step, and says so, once every need is met.
    bool CheckReady();

    static void Describe(TypeTable<CheckNeedItemsSlotEquipped>& type);

private:
    void ShowMarkers(bool shown) const;

    TaskHandle hiding_;
};

} // namespace wenla
