/// The tool tray: one page for each group of stages.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/pointer_handlers.h"

namespace wenla {

class ScrollView;

/// The player cannot drag it: pages turn through the circles, the next button and the table.
class FrameScrollItems final : public Component, public IDragHandler {
public:
    /// The one on this object when not set.
    Ref<ScrollView> scrollRect;
    /// The next button, shown when a page's stages are done.
    Ref<SceneObject> nextDo;
    /// One for each page; only that of the page on show is active.
    std::vector<Ref<SceneObject>> positionCircles;
    /// In place of listing them: the last child of each of this object's children is a circle.
    Ref<SceneObject> circleRow;
    /// With the page, once it has come to rest.
    Event<int> OnFrameChanged;

    /// The page on show, and the page being played.
    int nowFrame = 0;
    int currentStage = 0;
    bool frozen = false;
    /// Left for authors who bind the scroll view's reports: the last position it reported, and where the
    /// last advance sent it. Nothing reads them.
    float nowPos = 0;
    float oldpos = 0;
    /// Nothing reads it either.
    float scrollSensivity = 0.05f;

    bool Centered() const { return nowFrame == currentStage && !automaticMove_; }
    int PageCount() const { return static_cast<int>(positionCircles.size()); }

    /// Marks that page without moving to it.
    void SetCircle(int page);
    void PressOnChooseCircle(int page);
    void PressOnNextFrame();
    void ShowNextButton();
    void HighLightRightCircle();
    /// For binding to the scroll view's `onScrolled`.
    void OnValueChangedScroll(Vec2 position);
    /// It stays frozen until every caller that named itself has let go.
    void FreezeScroll(bool isFrozen, const Object* caller = nullptr);
    /// Slides out of the screen for good.
    void HideScroll();

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<FrameScrollItems>& type);

private:
    void OnStart() override;
    void OnEndDrag(const PointerEvent& event) override;

    bool HasNextPage() const { return currentStage + 1 < PageCount(); }
    void TurnTo(int page, Component& host);
    Routine ScrollToPos(float position);
    Routine ReverseHiding();

    TaskHandle scrollScroll_;
    Tween punchingCircle_;
    std::vector<Ref<const Object>> freezeHandlers_;
    float newMidle_ = 0;
    bool automaticMove_ = false;
};

} // namespace wenla
