/*
 * Runs a row of dashed lines that are cut one after another. Each frame the held mouse or the
 * touches go to `Cut`, which passes the point on to the `DirectedPassZone` of the line at
 * `cutting`. When that zone has enough, its `onEndPath` calls `EndPath`, still inside the same
 * `Cut`, and that starts the next line or ends the task. `InitCure` has to come before the
 * cutting, since it gives the task the parts that the cutting promotes.
 */
#include "minigames/tasks/zones/cut_parts.h"

#include "engine/animation/animator_playback.h"
#include "engine/audio/sound_emitter.h"
#include "engine/input/input.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/wait_task_with_parts.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/hints/hintable_scene_object.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/zones/pass_zone.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

// How long the finger is ignored between two lines.
constexpr float kPauseSeconds = 0.5f;

} // namespace

// `path` and `cut` are not listed here: `OnLoaded` looks the zone up from `part`, and `cut` is set
// only by `EndPath`.
void CutParts::CuttingPath::Describe(TypeTable<CuttingPath>& type) {
    type.Required("part", &CuttingPath::part)
        .Required("cutLine", &CuttingPath::cutLine)
        .Field("lineColor", &CuttingPath::lineColor)
        .Required("mask", &CuttingPath::mask);
}

void CutParts::Describe(TypeTable<CutParts>& type) {
    type.Required("paths", &CutParts::paths)
        .Field("interactionRadius", &CutParts::interactionRadius)
        .Field("onInitPath", &CutParts::onInitPath)
        .Field("currentTask", &CutParts::currentTask)
        .Field("cutSound", &CutParts::cutSound)
        .State("cutting", &CutParts::cutting)
        .State("pause", &CutParts::pause)
        .Operation("SetCurrentTask", &CutParts::SetCurrentTask)
        .Operation("InitCure", &CutParts::InitCure)
        .Operation("InitCutPath", &CutParts::InitCutPath)
        .Operation("BlinkLines", &CutParts::BlinkLines)
        .Operation("PauseFor", &CutParts::PauseFor);
}

void CutParts::OnLoaded() {
    for (CuttingPath& line : paths) {
        line.path = line.part ? line.part->Get<DirectedPassZone>() : nullptr;
    }
}

// Relies on `part` being set, which `Describe` marks as required. A zone counts its way points
// when it wakes, and `InitCure` reads that count.
void CutParts::Validate(ContentCheck& check) const {
    for (const CuttingPath& line : paths) {
        const std::string& name = line.part->Name();
        check.Expect(line.part->IsActive(),
                     "{} must be active at load, so that its way points can be counted", name);
        if (check.Expect(static_cast<bool>(line.path), "{} needs a DirectedPassZone", name)) {
            check.Expect(!line.path->cureToPass, "{} must have no cureToPass: the station ends the task",
                         name);
        }
    }
}

void CutParts::OnStart() {
    // The first line may have been started already, in the frame in which the table was shown.
    for (int index = 0; index < Count(paths); ++index) {
        // While `cutting` is -1 no index matches, so the masks stay off until a line is started.
        paths[index].mask->SetActive(index == cutting);
    }
}

void CutParts::InitCure() {
    for (int index = 0; index < Count(paths); ++index) {
        DirectedPassZone& zone = *paths[index].path;
        currentTask->AddTaskPart(index, zone.totalWayPoints);
        zone.onEndPath.Add(*this, [this, index] { currentTask->Promote(index, 1, /*force=*/true); });
    }
    currentTask->InitTaskParts();
}

void CutParts::InitCutPath(int pathNumber) {
    // `at` throws on a number outside `paths`, before anything is changed.
    const CuttingPath& line = paths.at(pathNumber);
    cutting = pathNumber;
    line.part->SetActive(true);
    line.path->onEndPath.AddOnce(*this, &CutParts::EndPath);
    BlinkLine(pathNumber, true);
    line.mask->SetActive(true);
    line.cutLine->mask = line.mask->Get<SpriteMask>();
    line.cutLine->masking = Masking::Inside;
    currentHint_ = line.part->Get<HintableSceneObject>();
    if (HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(currentHint_);
    }
}

void CutParts::OnUpdate() {
    // The mouse counts only in a frame without touches, so the two are not both cut with.
    if (Input::Touches().empty() && Input::MouseHeld()) {
        Cut(Input::MousePosition());
    }
    for (const Touch& touch : Input::Touches()) {
        Cut(touch.position);
    }
}

void CutParts::Cut(Vec2 screenPoint) {
    // The end of a line pauses the table or ends its work, so a second finger finds nothing to cut.
    if (pause || cutting < 0) {
        return;
    }
    // Remembered because `CheckWayPoints` can raise `onEndPath`, and `EndPath` then moves
    // `cutting` on before the call returns.
    const int line = cutting;
    const int passed =
        paths.at(line).path->CheckWayPoints(MiniGamesWithTable::inst()->ScreenToWorld(screenPoint));
    // If the line has ended, `currentHint_` is already the next line's, and removing it would
    // leave the new line without a hint.
    if (passed > 0 && cutting == line && HintProvider::Instance) {
        HintProvider::Instance->UnregisterHint(currentHint_);
    }
    if (cutting >= 0 && currentTask) {
        currentTask->Promote(cutting, passed);
    }
}

void CutParts::EndPath() {
    // Comes before `cut` is set, so that the line that has just ended stops blinking too.
    BlinkLines(false);
    CuttingPath& line = paths.at(cutting);
    line.cut = true;
    line.cutLine->Owner().SetActive(false);
    if (const Ref<Animator> animator = line.part->Get<Animator>()) {
        animator->SetTrigger("Cut");
    }
    Sfx::Play(cutSound);
    if (++cutting < Count(paths)) {
        StartRoutine(PauseFor(kPauseSeconds));
        InitCutPath(cutting);
        return;
    }
    cutting = -1;
    if (currentTask) {
        currentTask->EndTask();
        Destroy();
    }
}

void CutParts::BlinkLine(int lineNumber, bool blinking) {
    const CuttingPath& line = paths.at(lineNumber);
    if (const Ref<Animator> animator = line.cutLine->Get<Animator>()) {
        animator->SetBool("Blink", blinking);
    }
    line.cutLine->color = blinking ? line.lineColor : Color::White();
}

void CutParts::BlinkLines(bool blinking) {
    for (int index = 0; index < Count(paths); ++index) {
        if (!paths[index].cut) {
            BlinkLine(index, blinking);
        }
    }
}

Routine CutParts::PauseFor(float time) {
    pause = true;
    co_await Seconds(time);
    pause = false;
}

} // namespace wenla
