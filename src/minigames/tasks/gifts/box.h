/// The gift box, open until the present is in it.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// Its animator has the trigger "Finish".
class Box final : public Component {
public:
    Ref<SceneObject> open_;
    Ref<SceneObject> closed;
    /// Shown with `open_`.
    Ref<SceneObject> shadow;

    void CloseBox() { SetOpen(false); }
    void Finish();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Box>& type);

private:
    void OnWake() override { SetOpen(true); }
    void SetOpen(bool open);
};

} // namespace wenla
