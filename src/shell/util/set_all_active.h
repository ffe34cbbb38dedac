/// Switches a list of objects together.
#pragma once

#include "engine/scene/scene_object.h"

namespace wenla {

/// Skips those that are gone.
inline void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace wenla
