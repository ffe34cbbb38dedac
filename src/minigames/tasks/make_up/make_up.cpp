/*
 * Hands colliders and masks to pass zones, and finds the layers of the lips by child order. The
 * eye zones hang on one table of member pointers, which both the type description and the
 * hand-over of masks walk, so the two cannot drift apart.
 */
#include "minigames/tasks/make_up/make_up.h"

#include "engine/physics/collider.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/masks/erasing_mask.h"
#include "minigames/tasks/zones/pass_zone.h"

#include <array>

namespace wenla {

namespace {

using Eyes = SetMakeUpPussZone;

// Pairs a zone member with its mask member, each beside the name it is described under. The
// pointers to members are bound to no object: `this->*` picks the field of a given component.
struct EyeLayer {
    const char* zoneName;
    Ref<PassZoneWithNet> Eyes::*zone;
    const char* maskName;
    Ref<ErasingMask> Eyes::*mask;
};

// Each row must keep zone and mask on the same layer and side, since nothing else ties them
// together. The names follow the members' uneven spelling, and content that uses them depends on
// it.
constexpr std::array<EyeLayer, 8> kEyeLayers{{
    {"shadowPassZoneLeft", &Eyes::shadowPassZoneLeft, "eye_shadow_left", &Eyes::eye_shadow_left},
    {"shadowPassZoneRight", &Eyes::shadowPassZoneRight, "eye_shadow_right", &Eyes::eye_shadow_right},
    {"accentPassZoneLeft", &Eyes::accentPassZoneLeft, "eye_Accent_left", &Eyes::eye_Accent_left},
    {"accentPassZoneRight", &Eyes::accentPassZoneRight, "eye_Accent_right", &Eyes::eye_Accent_right},
    {"linerPassZoneLeft", &Eyes::linerPassZoneLeft, "eye_arrow_left", &Eyes::eye_arrow_left},
    {"linerPassZoneRight", &Eyes::linerPassZoneRight, "eye_arrow_right", &Eyes::eye_arrow_right},
    {"eyelashes_PassZoneleft", &Eyes::eyelashes_PassZoneleft, "eye_eyelashes_left",
     &Eyes::eye_eyelashes_left},
    {"eyelashes_PassZoneRight", &Eyes::eyelashes_PassZoneRight, "eye_eyelashes_right",
     &Eyes::eye_eyelashes_right},
}};

} // namespace

void MakeUp::PassZoneSettings::Describe(TypeTable<PassZoneSettings>& type) {
    type.Required("passZone", &PassZoneSettings::passZone).Required("collider", &PassZoneSettings::collider);
}

void MakeUp::Describe(TypeTable<MakeUp>& type) {
    type.Field("shadows", &MakeUp::shadows)
        .Field("ink", &MakeUp::ink)
        .Field("shadowGlare", &MakeUp::shadowGlare)
        .Field("eyeLiner", &MakeUp::eyeLiner)
        .Field("passZoneSettings", &MakeUp::passZoneSettings)
        .Operation("SetColliders", &MakeUp::SetColliders);
}

void MakeUp::SetColliders() {
    for (const PassZoneSettings& settings : passZoneSettings) {
        // A zone removes itself when it is done.
        if (settings.passZone) {
            settings.passZone->SetCollider(settings.collider);
        }
    }
}

void SetMakeUpPussZone::Describe(TypeTable<SetMakeUpPussZone>& type) {
    for (const EyeLayer& layer : kEyeLayers) {
        type.Required(layer.zoneName, layer.zone).Required(layer.maskName, layer.mask);
    }
    type.Operation("SetMaskInPassZones", &Eyes::SetMaskInPassZones);
}

void SetMakeUpPussZone::SetMaskInPassZones() {
    for (const EyeLayer& layer : kEyeLayers) {
        // An empty zone is skipped. For the others the mask is overwritten, whatever it was
        // before.
        if (const Ref<PassZoneWithNet>& zone = this->*layer.zone) {
            zone->mask = this->*layer.mask;
        }
    }
}

void GirlLips::Describe(TypeTable<GirlLips>& type) {
    type.Field("pomade", &GirlLips::pomade)
        .Field("glare", &GirlLips::glare)
        .Operation("SetLips", &GirlLips::SetLips);
}

// `SetLips` reads children 0 and 1 without a test of its own, so it relies on this count. Further
// children are ignored.
void GirlLips::Validate(ContentCheck& check) const {
    check.Expect(Owner().ChildCount() >= 2, "needs two children: the gloss, then the lipstick");
}

void GirlLips::SetLips() {
    glare = Owner().Children()[0];
    pomade = Owner().Children()[1];
}

} // namespace wenla
