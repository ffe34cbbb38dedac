/*
 * Reads the first touch each frame, or the mouse when there is none, and raises events from it.
 * Both paths record the press in BeginPress and let NoticeDrag decide when it has become a drag.
 * RaiseDrag measures movement from the last position, so that position must be updated after the
 * raise, not before.
 */
#include "shell/input/touch_screen.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/types/type_table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/pointer/raycast.h"
#include "shell/util/singleton.h"

namespace wenla {

void TouchScreen::Describe(TypeTable<TouchScreen>& type) {
    type.Base<CheckedBehaviour>()
        .Field("tapTolerancePixels", &TouchScreen::tapTolerancePixels)
        .Field("nameExceptionDragUI", &TouchScreen::nameExceptionDragUI)
        .Field("rootUICanvas", &TouchScreen::rootUICanvas)
        .Field("dragOverUI", &TouchScreen::dragOverUI)
        .State("bIsDragging", &TouchScreen::bIsDragging)
        // Its listeners subscribe as they are enabled.
        .Order(-1);
}

void TouchScreen::OnWake() {
    if (!ClaimSingleton(Instance, *this)) {
        Log::Error("Multiple touch screen initializers");
    }
    if (rootUICanvas) {
        // With a scale of 1.5, a tolerance of 10 becomes 15. The interface gets the same distance,
        // rounded, so both tell a drag from a tap alike.
        tapTolerancePixels *= rootUICanvas->ScaleFactor();
        Pointers::SetDragThreshold(static_cast<float>(RoundToInt(tapTolerancePixels)));
    }
}

void TouchScreen::OnUpdate() {
    if (Input::Touches().empty()) {
        FollowMouse();
    } else {
        FollowTouch(Input::Touches().front());
    }
}

void TouchScreen::FollowTouch(const Touch& touch) {
    const Vec2 position = touch.position;
    switch (touch.phase) {
    case TouchPhase::Began:
        BeginPress(position);
        if (!IsPointerOverUIObject(position) && OnTouchDownEvent.HasListeners()) {
            touched_ = true;
            OnTouchDownEvent.Raise(position);
        }
        break;
    case TouchPhase::Moved:
        NoticeDrag(position);
        if (bIsDragging && touched_) {
            RaiseDrag(position);
        }
        // Updated within the tolerance too, so the first report holds only the latest step: with a
        // tolerance of 10, a finger going from 0 to 6 to 12 reports 6.
        vTouchLastPos_ = position;
        break;
    case TouchPhase::Stationary:
        break;
    case TouchPhase::Ended:
        EndTouch(position);
        break;
    case TouchPhase::Canceled:
        // A cancelled touch gets neither a tap nor a closing drag report.
        touched_ = false;
        bIsDragging = false;
        if (!IsPointerOverUIObject(position)) {
            OnCanceledTapEvent.Raise();
        }
        break;
    }
}

void TouchScreen::EndTouch(Vec2 position) {
    if (!IsPointerOverUIObject(position)) {
        OnTouchUpEvent.Raise(position);
    }
    if (bIsDragging && touched_) {
        bIsDragging = false;
        // The movement is zero if the finger lifts where it last moved.
        RaiseDrag(position);
    } else if (!IsPointerOverUIObject(position)) {
        OnTapEvent.Raise(position);
    }
    touched_ = false;
}

void TouchScreen::FollowMouse() {
    const MouseState& mouse = Input::RealMouse();
    const Vec2 position = mouse.position;
    // Asked anew each time, since a listener may have opened a window.
    const auto reachesScene = [&] { return !IsPointerOverUIObject(position); };
    if (mouse.button.pressed) {
        BeginPress(position);
        if (reachesScene()) {
            OnTouchDownEvent.Raise(position);
        }
    } else if (mouse.button.held) {
        NoticeDrag(position);
        if (!bIsDragging) {
            // The last position stays at the press until a drag begins, so the mouse's first
            // report holds the whole way: 0 to 6 to 12 reports 12.
            return;
        }
        if (reachesScene()) {
            RaiseDrag(position);
        }
        vTouchLastPos_ = position;
    } else if (mouse.button.released) {
        if (reachesScene()) {
            OnTouchUpEvent.Raise(position);
        }
        if (reachesScene()) {
            bIsDragging ? RaiseDrag(position) : OnTapEvent.Raise(position);
        }
        // Cleared last, since the choice between drag and tap above depends on it.
        bIsDragging = false;
    }
}

void TouchScreen::BeginPress(Vec2 position) {
    vTouchStart_ = position;
    vTouchLastPos_ = position;
    bIsDragging = false;
}

void TouchScreen::NoticeDrag(Vec2 position) {
    // Measured from the press, not the last position. Exactly 10 pixels at a tolerance of 10 is no
    // drag yet, and moving back does not undo one.
    if ((position - vTouchStart_).SquaredLength() > tapTolerancePixels * tapTolerancePixels) {
        bIsDragging = true;
    }
}

bool TouchScreen::IsPointerOverUIObject(Vec2 position) const {
    if (dragOverUI) {
        return false;
    }
    // An object with the excepted name is passed over, but another interface object under the same
    // point still blocks.
    for (const PointerHit& hit : Raycast(position)) {
        if (hit.object->Name() != nameExceptionDragUI && hit.object->GetLayer() == Layer::Ui()) {
            return true;
        }
    }
    return false;
}

bool TouchScreen::IsPointOverUIObject(Vec2 screenPosition) const {
    for (const PointerHit& hit : Raycast(screenPosition)) {
        // Without a `rootUICanvas` no hit can match, and the answer is false.
        if (hit.canvas && hit.canvas == rootUICanvas && hit.object->Name() != nameExceptionDragUI) {
            return true;
        }
    }
    return false;
}

} // namespace wenla
