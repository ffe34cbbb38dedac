/// The ways out of a visit that is not finished.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// Leaves for the map with no reward. It does not show in the salon that the story has sent her to.
class DropSalonButton final : public Component {
public:
    void OnComplete();
    void DisableButton();

private:
    void OnStart() override;
};

/// For developers: ends the visit at once.
class FinishButton final : public Component {
    void OnStart() override;
};

} // namespace wenla
