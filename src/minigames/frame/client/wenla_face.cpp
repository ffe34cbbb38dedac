/*
 * Drives a client's face through two separate paths, lids and gaze. The blink and wink routines
 * and `CloseEyes`/`OpenEyes` set flags, and `OnLateUpdate` turns these into the state of the lids
 * in each frame. For the gaze, `LookOnFinger` puts the table's shared look point on the tool, and
 * in other cases `ReturnGaze` walks it back to `faceMiddle`. `Blinking` and `ReturnGaze` run on
 * the table's routine host, so the table must exist before this component starts.
 */
#include "minigames/frame/client/wenla_face.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/types/type_table.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/frame/tools/game_item_on_scroll.h"
#include "shell/sound/brisa_smile_sound_box.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

// Of `blinkTimeOut`.
constexpr float kShortestBlinkGap = 0.8f;
constexpr float kLongestBlinkGap = 1.4f;
constexpr float kBlinkSeconds = 0.1f;
constexpr float kWinkSeconds = 6.2f;
constexpr float kCheerDelaySeconds = 0.5f;

// A step per frame, not per second: a gaze 1 unit away is back after five frames at any frame
// rate.
constexpr float kGazeStepPerFrame = 0.2f;
constexpr float kGazeRestDistance = 0.01f;

// Gives the first sound box of the right type, or an empty reference when there is no sound
// manager or no such box. The callers test for that and stay silent.
Ref<BrisaSmileSoundBox> FindVoice() {
    if (SoundManager::Instance) {
        for (const Ref<SoundBox>& box : SoundManager::Instance->mySoundBoxes) {
            if (Ref<BrisaSmileSoundBox> voice = box.As<BrisaSmileSoundBox>()) {
                return voice;
            }
        }
    }
    return {};
}

} // namespace

void WenlaFace::Describe(TypeTable<WenlaFace>& type) {
    type.Field("closeEyeLeft", &WenlaFace::closeEyeLeft)
        .Field("closeEyeRight", &WenlaFace::closeEyeRight)
        .Field("faceAnimator", &WenlaFace::faceAnimator)
        .Field("faceMiddle", &WenlaFace::faceMiddle)
        .Field("faceCheen", &WenlaFace::faceCheen)
        .Field("blinkEyes", &WenlaFace::blinkEyes)
        .Field("blinkTimeOut", &WenlaFace::blinkTimeOut)
        .State("eyesClosed", &WenlaFace::eyesClosed)
        .Operation("CloseEyes", &WenlaFace::CloseEyes)
        .Operation("OpenEyes", &WenlaFace::OpenEyes)
        .Operation("Smile", &WenlaFace::Smile)
        .Operation("LookToDeafult", &WenlaFace::LookToDeafult);
}

void WenlaFace::Validate(ContentCheck& check) const {
    if (faceAnimator) {
        faceAnimator->ExpectParameters(check, {"Smile", "Finish"});
    }
}

void WenlaFace::OnStart() {
    // Without both points the distance stays 0, and `LookOnFinger` then accepts a tool however
    // close it is.
    if (faceMiddle && faceCheen) {
        distanceToCheen_ = Distance(faceMiddle->Position(), faceCheen->Position());
    }
    if (blinkEyes) {
        MiniGamesWithTable::corRunner().StartRoutine(Blinking());
    }
    smileSoundBox_ = FindVoice();
}

// The flags are applied anew in each frame, so a lid state set elsewhere lasts only while
// `winking_` is set.
void WenlaFace::OnLateUpdate() {
    if (!winking_) {
        ShowLids(isBlinked_ || eyesClosed);
    }
}

void WenlaFace::ShowLids(bool shown) const {
    if (HasLids()) {
        closeEyeLeft->SetActive(shown);
        closeEyeRight->SetActive(shown);
    }
}

void WenlaFace::SetCanBlinkEyes(bool value) {
    blinkEyes = value;
    // With no later blink to open them, a blink cut short would leave her eyes shut for good.
    isBlinked_ = isBlinked_ && value;
}

// Sets the lids at once as well as the flag, so this also works during a wink, when `OnLateUpdate`
// leaves them alone.
void WenlaFace::CloseEyes() {
    eyesClosed = true;
    ShowLids(true);
}

void WenlaFace::OpenEyes() {
    eyesClosed = false;
    ShowLids(false);
}

Routine WenlaFace::Blinking() {
    while (IsAlive()) {
        // The gap is drawn again for each blink: with a `blinkTimeOut` of 5 it lies between 4 and
        // 7 seconds.
        co_await Seconds(blinkTimeOut * Random::Float(kShortestBlinkGap, kLongestBlinkGap));
        if (CanBlinkEyes()) {
            isBlinked_ = true;
            co_await Seconds(kBlinkSeconds);
            isBlinked_ = isBlinked_ && !CanBlinkEyes();
        }
    }
}

bool WenlaFace::CanAnimate() const {
    return faceAnimator && faceAnimator->Owner().IsActiveInWorld();
}

void WenlaFace::Smile() {
    if (!CanAnimate()) {
        return;
    }
    faceAnimator->SetTrigger("Smile");
    if (smileSoundBox_) {
        smileSoundBox_->SelectSmileAndPlay();
    }
}

void WenlaFace::FinishAnimation() {
    // The eyes must open first. `Wink` keeps `OnLateUpdate` off the lids for 6.2 seconds, and a
    // blink under way would stay shut for that long.
    OpenEyes();
    if (CanAnimate()) {
        StartRoutine(Wink());
        faceAnimator->SetTrigger("Finish");
        CallAfter(kCheerDelaySeconds, {*this, &WenlaFace::PlayFinishSound});
    }
}

void WenlaFace::PlayFinishSound() {
    if (smileSoundBox_) {
        smileSoundBox_->SelectFinishAndPlay();
    }
}

Routine WenlaFace::Wink() {
    winking_ = true;
    co_await Seconds(kWinkSeconds);
    winking_ = false;
}

void WenlaFace::OnDrag(const PointerEvent& event) {
    MiniGamesWithTable& table = *MiniGamesWithTable::inst();
    table.fingerPosition = table.ScreenToWorld(event.position);
    LookToDeafult();
}

void WenlaFace::LookOnFinger(Ref<GameItemOnScroll> tool) {
    const Ref<SceneObject>& lookPoint = MiniGamesWithTable::inst()->lookPoint;
    if (lookPoint && faceMiddle && tool && tool->dragItem && tool->isMove && !tool->hiddenInGame) {
        const Vec2 point = tool->Trans().actionPointerPosition();
        if (Distance(point, faceMiddle->Position()) >= 2 * distanceToCheen_) {
            lookPoint->SetPosition(point);
            return;
        }
    }
    LookToDeafult();
}

void WenlaFace::LookToDeafult() {
    // `LookOnFinger` can ask for this again and again. A second routine beside the first would
    // double the step in each frame.
    if (!moveLookCor_.IsRunning()) {
        moveLookCor_ = MiniGamesWithTable::corRunner().StartRoutine(ReturnGaze());
    }
}

Routine WenlaFace::ReturnGaze() {
    const Ref<SceneObject> lookPoint = MiniGamesWithTable::inst()->lookPoint;
    // Both references are tested again after each wait, since either object may go while the gaze
    // is on its way.
    while (lookPoint && faceMiddle &&
           Distance(lookPoint->Position(), faceMiddle->Position()) > kGazeRestDistance) {
        lookPoint->SetPosition(MoveTowards(lookPoint->Position(), faceMiddle->Position(), kGazeStepPerFrame));
        co_await NextFrame();
    }
}

} // namespace wenla
