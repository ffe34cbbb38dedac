/// Turns the first finger, or else the mouse, into a scene's press, drag and tap events.
#pragma once

#include "engine/core/event.h"
#include "shell/input/checked_behaviour.h"

namespace wenla {

class Canvas;
struct Touch;

/// Positions are screen pixels. What happens over the interface is withheld, except that a finger's drag
/// that began outside it is reported wherever it goes.
class TouchScreen final : public CheckedBehaviour {
public:
    static inline Ref<TouchScreen> Instance;

    /// How far a press must move to become a drag; scaled with `rootUICanvas` when it wakes.
    float tapTolerancePixels = 10;
    /// Interface objects of this name let presses through.
    std::string nameExceptionDragUI = "DragZone";
    Ref<Canvas> rootUICanvas;
    /// Nothing is withheld.
    bool dragOverUI = false;
    bool bIsDragging = false;

    /// A finger's drags are reported only while this has listeners.
    Event<Vec2> OnTouchDownEvent;
    /// The movement and the position; once more as the drag ends.
    Event<Vec2, Vec2> OnDragEvent;
    /// Never raised.
    Event<Vec2, Vec2> OnEndDragEvent;
    Event<Vec2> OnTouchUpEvent;
    Event<Vec2> OnTapEvent;
    Event<> OnCanceledTapEvent;

    /// Of `rootUICanvas`, on any layer and whatever `dragOverUI` says.
    bool IsPointOverUIObject(Vec2 screenPosition) const;

    static void Describe(TypeTable<TouchScreen>& type);

private:
    void OnWake() override;
    void OnUpdate() override;
    void FollowTouch(const Touch& touch);
    void EndTouch(Vec2 position);
    void FollowMouse();
    void BeginPress(Vec2 position);
    void NoticeDrag(Vec2 position);
    void RaiseDrag(Vec2 position) const { OnDragEvent.Raise(position - vTouchLastPos_, position); }
    bool IsPointerOverUIObject(Vec2 position) const;

    /// This touch's press was reported.
    bool touched_ = false;
    Vec2 vTouchStart_;
    Vec2 vTouchLastPos_;
};

} // namespace wenla
