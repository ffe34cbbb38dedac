/// A cutting table: a finger traces one dashed line after another, and each piece then comes free.
#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

class DirectedPassZone;
class HintableSceneObject;
class SoundEmitter;
class SpriteRenderer;
class WaitTaskWithParts;

/// Its task's start calls `InitCure`, and then `InitCutPath` with 0.
class CutParts final : public Component {
public:
    struct CuttingPath {
        /// The piece: it has a `DirectedPassZone`, and perhaps a hint and an animator with the trigger "Cut".
        Ref<SceneObject> part;
        /// Its animator, if it has one, has the parameter "Blink".
        Ref<SpriteRenderer> cutLine;
        /// While it is the one to cut.
        Color lineColor;
        /// The line shows only inside this object's mask while it is being cut.
        Ref<SceneObject> mask;

        Ref<DirectedPassZone> path;
        bool cut = false;

        static void Describe(TypeTable<CuttingPath>& type);
    };

    std::vector<CuttingPath> paths;
    /// For a scene to tune; each line is followed by its own pass zone instead.
    float interactionRadius = 0.5f;
    /// For a scene to bind; the cutting never raises it.
    Event<> onInitPath;
    /// Gets one task part for each line.
    Ref<WaitTaskWithParts> currentTask;
    Ref<SoundEmitter> cutSound;

    /// The line being cut, or -1.
    int cutting = -1;
    bool pause = false;

    void SetCurrentTask(Ref<WaitTaskWithParts> task) { currentTask = std::move(task); }
    void InitCure();
    void InitCutPath(int pathNumber);
    void BlinkLine(int lineNumber, bool blinking);
    /// Those that are not cut yet.
    void BlinkLines(bool blinking);
    /// Ignores the finger for that long.
    Routine PauseFor(float time);

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CutParts>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Cut(Vec2 screenPoint);
    void EndPath();

    Ref<HintableSceneObject> currentHint_;
};

} // namespace wenla
