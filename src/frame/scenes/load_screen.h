/// The plain cover of the scene service. The game's own travel has `LoadingScreen`.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

/// It comes and goes without animation, and takes two frames to be sure that it has been drawn.
class LoadScreen : public Component {
public:
    bool IsShowed() const { return isShowed_; }
    void Show(Callback<> callback);
    void Hide(Callback<> callback) { StartRoutine(HideYield(std::move(callback))); }

protected:
    virtual Routine ShowYield(Callback<> callback);
    virtual Routine HideYield(Callback<> callback);

private:
    bool isShowed_ = false;
};

} // namespace wenla
