/*
 * Connects an object in the scene to the HintProvider and picks the pointer that its hint uses.
 * RegisterSelf, called by hand or on enabling, offers the object to the provider; OnRegister then
 * records where the watched objects are, and OnUpdate drops the hint as soon as one of them
 * differs. SetHintPointer writes the chosen pointer into the provider's currentHintPointer.
 */
#include "minigames/frame/hints/hintable_scene_object.h"

#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/hints/hint_pointers.h"

namespace wenla {

using HintType = HintProvider::HintType;

void HintableSceneObject::Describe(TypeTable<HintableSceneObject>& type) {
    using Self = HintableSceneObject;
    type.Field("hintType", &Self::hintType)
        .Field("callingHint", &Self::callingHint)
        .Field("targetForPointer", &Self::targetForPointer)
        .Field("pathForPointer", &Self::pathForPointer)
        .Field("subObjectsHandling", &Self::subObjectsHandling)
        .Field("options", &Self::options)
        .Operation("RegisterSelf", &Self::RegisterSelf);
}

void HintableSceneObject::Validate(ContentCheck& check) const {
    if (hintType == HintType::Path) {
        // The pointer is given the parent object and not a list of points, so a parent without
        // children would leave it no path.
        check.Expect(pathForPointer && pathForPointer->ChildCount() > 0,
                     "a Path hint needs a pathForPointer with way points as its children");
    } else if (hintType != HintType::Pointing) {
        check.Expect(static_cast<bool>(callingHint), "an OnScene or Click hint needs a callingHint");
    }
}

void HintableSceneObject::OnEnabled() {
    // Without this option the object waits until something else calls RegisterSelf.
    if (Contains(options, HandlingOptions::InvokeOnEnable)) {
        RegisterSelf();
    }
}

void HintableSceneObject::RegisterSelf() {
    if (HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(Ref<HintableSceneObject>(this));
    }
}

void HintableSceneObject::OnRegister() {
    handling_ = true;
    placesAtRegistration_ = WatchedPlaces();
}

std::vector<Affine> HintableSceneObject::WatchedPlaces() const {
    std::vector<Affine> places;
    // An unset entry still adds a default matrix, so that it compares equal to itself on every
    // update. World matrices also change when a parent moves, turns or is scaled, which therefore
    // counts as a move.
    for (const Ref<SceneObject>& object : subObjectsHandling) {
        places.push_back(object ? object->WorldMatrix() : Affine());
    }
    return places;
}

void HintableSceneObject::OnUpdate() {
    // The comparison is exact, so the slightest shift ends the hint. With nothing to watch, two
    // empty lists are compared and the hint is never dropped here.
    if (handling_ && WatchedPlaces() != placesAtRegistration_) {
        HintProvider::DropHint();
    }
}

void HintableSceneObject::SetHintPointer() {
    // Needs a provider in the scene; RegisterSelf tests for one, this method does not.
    HintProvider& provider = *HintProvider::Instance;
    switch (hintType) {
    case HintType::Pointing:
        provider.currentHintPointer = provider.defaultPointer;
        provider.defaultPointer->SetPosition(targetForPointer ? targetForPointer->Position() : Position());
        break;
    case HintType::Path:
        provider.currentHintPointer = provider.pathMovingHintPointer;
        provider.pathMovingHintPointer->wayPointsParent = pathForPointer;
        break;
    case HintType::OnScene:
    case HintType::Click:
        provider.currentHintPointer = callingHint;
        // Without a target the pointer stays where the scene put it, unlike Pointing, which falls
        // back to this object's own position.
        if (targetForPointer) {
            callingHint->SetPosition(targetForPointer->Position());
        }
        break;
    }
}

} // namespace wenla
