/// Shows the one object that belongs to the chosen face mask, and passes the choice on.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class ChangeMaskColor;

struct ActivatibleObect {
    std::string id;
    Ref<SceneObject> obj;

    static void Describe(TypeTable<ActivatibleObect>& type);
};

class ActivateCustomObjOnSelect final : public Component {
public:
    std::vector<ActivatibleObect> ObjectsToActivate;
    Ref<ChangeMaskColor> changeMaskColor;

    void ActivateObj(const std::string& id);

    static void Describe(TypeTable<ActivateCustomObjOnSelect>& type);
};

} // namespace wenla
