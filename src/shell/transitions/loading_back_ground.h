/// A cover that hides a change of scene by fading its sprites and images in and out.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wenla {

class LoadingBackGround : public Component {
public:
    /// It is coming or going.
    bool InAnimation() const { return inAnimation_; }
    /// Ends its own fade-in that is under way, and no fade-out: one that is still running goes on, and puts
    /// the cover away when it ends.
    virtual void Show(float time);
    /// Leaves a fade-in that is under way running.
    virtual void Hide(float time);

    void Validate(ContentCheck& check) const override;

protected:
    void SetInAnimation(bool inAnimation) { inAnimation_ = inAnimation; }
    void FinishHiding();

private:
    Tween loadingTween_;
    bool inAnimation_ = false;
};

} // namespace wenla
