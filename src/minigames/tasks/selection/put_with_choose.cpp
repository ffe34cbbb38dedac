/*
 * Keeps the id of the chosen variant and switches scene objects to match it. `SetItem` stores the
 * id, hides the objects of all variants and then shows those of the match, raising its event.
 * `ActivateSelf` comes after it, since it finds the chosen objects by that stored id; it puts the
 * masks away, shows the place itself and, if asked, the children of those objects.
 */
#include "minigames/tasks/selection/put_with_choose.h"

#include "engine/tween/tweens.h"
#include "engine/types/type_table.h"
#include "minigames/tasks/masks/erasing_mask.h"
#include "minigames/tasks/zones/pass_zone.h"

namespace wenla {

void PartConnection::Describe(TypeTable<PartConnection>& type) {
    type.Required("id", &PartConnection::id)
        .Field("itemObj", &PartConnection::itemObj)
        .Field("onSceneObj", &PartConnection::onSceneObj)
        .Field("eventOnChoose", &PartConnection::eventOnChoose)
        .State("passZonesForCure", &PartConnection::passZonesForCure)
        .Field("startAnimScale", &PartConnection::startAnimScale)
        .Field("animTime", &PartConnection::animTime);
}

std::vector<Ref<SceneObject>> PartConnection::Objects() const {
    std::vector<Ref<SceneObject>> objects = itemObj;
    objects.insert(objects.end(), onSceneObj.begin(), onSceneObj.end());
    // The callers dereference each entry directly, so empty references have to go here.
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
    return objects;
}

void PartConnection::Hide() const {
    for (const Ref<SceneObject>& object : Objects()) {
        object->SetActive(false);
    }
}

void PartConnection::Set(bool scaleAnim) const {
    for (const Ref<SceneObject>& object : Objects()) {
        object->SetActive(true);
        if (scaleAnim) {
            AnimateShow(*object);
        }
    }
    // Raised after all the objects are active, so that listeners find them shown.
    eventOnChoose.Raise();
}

void PartConnection::AnimateShow(SceneObject& target) const {
    // By default the object grows from 0.95 to 1 in 0.25 seconds. It ends at 1 whatever scale it
    // had before.
    target.SetLocalScale(startAnimScale);
    Tweens::Scale(target, 1, animTime);
}

void PutWithChoose::Describe(TypeTable<PutWithChoose>& type) {
    type.Required("slotId", &PutWithChoose::slotId)
        .Field("passZonesForCure", &PutWithChoose::passZonesForCure)
        .Field("connections", &PutWithChoose::connections)
        .Field("activeOnLoad", &PutWithChoose::activeOnLoad)
        .Field("needShowAllChildConeection", &PutWithChoose::needShowAllChildConeection)
        .Field("animScaleShow", &PutWithChoose::animScaleShow)
        .State("selectedId", &PutWithChoose::selectedId)
        .Operation("SetItem", &PutWithChoose::SetItem)
        .Operation("ActivateSelf", &PutWithChoose::ActivateSelf);
}

// The first match wins. The pointer leads into `connections`, so it must not be kept across a
// change to that list.
const PartConnection* PutWithChoose::Selected() const {
    for (const PartConnection& connection : connections) {
        if (connection.id == selectedId) {
            return &connection;
        }
    }
    return nullptr;
}

void PutWithChoose::SetItem(const std::string& selected) {
    selectedId = selected;
    // All are hidden before one is shown, so an object shared by variants "0" and "1" ends up
    // visible when either is chosen.
    for (PartConnection& connection : connections) {
        connection.passZonesForCure = passZonesForCure;
        connection.Hide();
    }
    if (const PartConnection* connection = Selected()) {
        connection->Set(animScaleShow);
    }
}

void PutWithChoose::ActivateSelf() {
    for (const Ref<ErasingMask>& mask : Owner().FindAllBelow<ErasingMask>()) {
        mask->Owner().SetActive(false);
    }
    Owner().SetActive(true);
    const PartConnection* connection = Selected();
    if (!needShowAllChildConeection || !connection) {
        return;
    }
    for (const Ref<SceneObject>& object : connection->Objects()) {
        // This goes one level down only; deeper descendants keep their own active state.
        for (const Ref<SceneObject>& child : object->Children()) {
            child->SetActive(true);
        }
    }
}

} // namespace wenla
