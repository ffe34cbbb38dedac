/// For developers: its button opens the ad kit's own debugging overlay.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class OpenAdInspectorButton final : public Component {
public:
    void OnClick();

    static void Describe(TypeTable<OpenAdInspectorButton>& type);

private:
    void OnStart() override;
};

} // namespace wenla
