/// Steps that show that something scrolls, by scrolling it.
#pragma once

#include "story/tutorial/tuto_part.h"

namespace wenla {

class ScrollBackGround;
class ScrollView;

/// Scrolls a list by itself, a finger with it, until the list reaches a place.
class TutoPartScroll : public TutoPart {
public:
    Ref<ScrollView> scrollRect;
    /// Between 0 and 1, as the list's normalised position.
    float ItemPosOnRect = 0;
    float waitTime = 0;
    Ref<SceneObject> finger;
    /// Down, rather than to the right.
    bool vertical = false;

    /// The press-on-row steps run it on this part too, whenever she scrolls their row away.
    Routine ScrollRectMove(Callback<> onComplete);
    void RepeatScroll(Callback<> onComplete);

    static void Describe(TypeTable<TutoPartScroll>& type);

protected:
    void DoAnimation() override;
};

/// Glides the background through its points, one a second, a finger showing the way.
class TutoPartBackGroundScroll final : public TutoPart {
public:
    Ref<ScrollBackGround> backToScroll;
    std::vector<Ref<SceneObject>> positions;
    Ref<SceneObject> worldFinger;
    Vec2 startPos;
    int currentTarget = 0;
    /// From the start to a second after the last point.
    bool isPlaying = false;

    static void Describe(TypeTable<TutoPartBackGroundScroll>& type);

protected:
    void DoAnimation() override;

private:
    void GoToTarget();
    void Reached();
    Routine Finish();
};

} // namespace wenla
