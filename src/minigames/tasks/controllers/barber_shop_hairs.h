/// The looks that the client's hair goes through at the hairdresser's, in order.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;

struct Hair {
    Ref<SceneObject> hair;
    /// With the triggers "Show" and "Hide".
    Ref<Animator> anim;

    void ShowHair() const;
    void HideHair() const;

    static void Describe(TypeTable<Hair>& type);
};

class BarberShopHairs final : public Component {
public:
    std::vector<Hair> hairs;
    int numberHair = 0;

    void NextHairOn();
    /// Goes on to the next hair, and returns it; null past the last.
    const Hair* GetNowUsedHair();

    static void Describe(TypeTable<BarberShopHairs>& type);
};

} // namespace wenla
