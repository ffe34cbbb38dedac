/// The taps that start a cut scene and move it on.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"
#include "shell/util/string_drop_list.h"

namespace wenla {

/// Catches every tap while a cut scene plays.
class CutSceneSkipHandler final : public Component, public IClickHandler {
public:
    Event<> onSkipPanelPress;

    void OnPointerClick(const PointerEvent&) override { onSkipPanelPress.Raise(); }

    static void Describe(TypeTable<CutSceneSkipHandler>& type);
};

/// Makes its object's button play a cut scene.
class LoadCutSceneBtn final : public Component {
public:
    CutSceneDropList cutscenes;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<LoadCutSceneBtn>& type);

private:
    void OnStart() override;
};

} // namespace wenla
