/// Scales its object up until a picture of a given size reaches every edge of its canvas.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class FillScreen final : public Component {
public:
    /// In interface units, about the middle of the screen.
    Vec2 size;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<FillScreen>& type);

private:
    void OnLateUpdate() override;
};

} // namespace wenla
