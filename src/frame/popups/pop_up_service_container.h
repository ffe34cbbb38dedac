/// The canvas that popups are stacked on.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class IPopupServiceContainer {
public:
    virtual ~IPopupServiceContainer() = default;

    /// The parent of the popups.
    virtual SceneObject& PopupsSceneWp() const = 0;
    /// Active while any popup is open.
    virtual SceneObject& Canvas() const = 0;
};

class PopUpServiceContainer final : public Component, public IPopupServiceContainer {
public:
    Ref<SceneObject> popupsSceneWp;
    Ref<SceneObject> canvas;

    SceneObject& PopupsSceneWp() const override { return *popupsSceneWp; }
    SceneObject& Canvas() const override { return *canvas; }

    static void Describe(TypeTable<PopUpServiceContainer>& type);
};

} // namespace wenla
