/// The client's living face: she blinks, smiles, cheers, and follows the tool with her eyes.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class Animator;
class BrisaSmileSoundBox;
class GameItemOnScroll;

class WenlaFace final : public Component, public IPressHandler, public IDragHandler {
public:
    Ref<SceneObject> closeEyeLeft;
    Ref<SceneObject> closeEyeRight;
    /// With the triggers "Smile" and "Finish".
    Ref<Animator> faceAnimator;
    /// Where her gaze rests.
    Ref<SceneObject> faceMiddle;
    /// A tool within twice this point's distance of the middle is too close to look at.
    Ref<SceneObject> faceCheen;
    bool blinkEyes = false;
    float blinkTimeOut = 5;

    /// Held shut by the game.
    bool eyesClosed = false;

    bool CanBlinkEyes() const { return blinkEyes && HasLids() && !eyesClosed; }
    void SetCanBlinkEyes(bool value);
    void CloseEyes();
    void OpenEyes();
    void Smile();
    void FinishAnimation();
    void LookOnFinger(Ref<GameItemOnScroll> tool);
    void LookToDeafult();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<WenlaFace>& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { LookToDeafult(); }

    bool HasLids() const { return closeEyeLeft && closeEyeRight; }
    bool CanAnimate() const;
    void ShowLids(bool shown) const;
    void PlayFinishSound();
    Routine Blinking();
    Routine Wink();
    Routine ReturnGaze();

    Ref<BrisaSmileSoundBox> smileSoundBox_;
    TaskHandle moveLookCor_;
    float distanceToCheen_ = 0;
    bool isBlinked_ = false;
    bool winking_ = false;
};

} // namespace wenla
