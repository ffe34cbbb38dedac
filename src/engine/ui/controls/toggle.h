/// A switch that each tap turns on or off.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/control.h"

namespace wenla {

class Toggle final : public Control, public IClickHandler {
public:
    /// Objects shown while it is on, and while it is off. Either may be none.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    /// For changes made by code too.
    Event<bool> onChanged;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on);

    static void Describe(TypeTable<Toggle>& type);

private:
    void OnStart() override { ShowMarks(); }
    void OnPointerClick(const PointerEvent& event) override;
    void ShowMarks() const;

    bool isOn_ = false;
};

} // namespace wenla
