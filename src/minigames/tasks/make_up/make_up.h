/// What joins the make-up salons' pass zones to their shapes and masks.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class ErasingMask;
class PassZoneWithNet;
class PolygonCollider;

/// Gives zones a tighter shape for their way points than the one by which tools find them.
class MakeUp final : public Component {
public:
    struct PassZoneSettings {
        Ref<PassZoneWithNet> passZone;
        Ref<PolygonCollider> collider;

        static void Describe(TypeTable<PassZoneSettings>& type);
    };

    /// The layers of her eye make-up, for an author to find; the code reaches them through the zones.
    Ref<SceneObject> shadows;
    Ref<SceneObject> ink;
    Ref<SceneObject> shadowGlare;
    Ref<SceneObject> eyeLiner;
    std::vector<PassZoneSettings> passZoneSettings;

    /// Only counts for zones that have not woken yet.
    void SetColliders();

    static void Describe(TypeTable<MakeUp>& type);
};

/// The zones of both eyes, and the mask that each rubs away.
class SetMakeUpPussZone final : public Component {
public:
    Ref<PassZoneWithNet> shadowPassZoneLeft, shadowPassZoneRight;
    Ref<PassZoneWithNet> accentPassZoneLeft, accentPassZoneRight;
    Ref<PassZoneWithNet> linerPassZoneLeft, linerPassZoneRight;
    Ref<PassZoneWithNet> eyelashes_PassZoneleft, eyelashes_PassZoneRight;
    Ref<ErasingMask> eye_shadow_left, eye_shadow_right;
    Ref<ErasingMask> eye_Accent_left, eye_Accent_right;
    Ref<ErasingMask> eye_arrow_left, eye_arrow_right;
    Ref<ErasingMask> eye_eyelashes_left, eye_eyelashes_right;

    void SetMaskInPassZones();

    static void Describe(TypeTable<SetMakeUpPussZone>& type);
};

/// The layers of her lips: the gloss is its first child, and the lipstick its second.
class GirlLips final : public Component {
public:
    Ref<SceneObject> pomade;
    Ref<SceneObject> glare;

    void SetLips();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<GirlLips>& type);
};

} // namespace wenla
