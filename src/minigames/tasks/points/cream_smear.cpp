/*
 * Spreads a blob of cream in steps: each adds timeSmear to alpha, which fades the spread sprites
 * in and, unless smoothHideSmear is set, the blob out. ActivateSmear opens the task; a step is one
 * call of OnActionPointEnter, which OnFingerDrag makes when no tool is in use. At alpha 1 CheckEnd
 * closes the task, reports the end and leaves the clearing up to FadeOut. CreamSmearHelper holds
 * the finger back through CanDrag until its blobs are all active.
 */
#include "minigames/tasks/points/cream_smear.h"

#include "engine/animation/animator_playback.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "minigames/frame/cures/cure.h"
#include "minigames/frame/highlights/high_light_controller.h"
#include "minigames/frame/hints/hint_provider.h"
#include "minigames/frame/hints/hintable_scene_object.h"
#include "minigames/frame/table/mini_games_with_table.h"
#include "minigames/tasks/task_rules.h"
#include "shell/input/touch_screen.h"
#include "shell/sound/sfx.h"

namespace wenla {

namespace {

constexpr float kFadeSeconds = 0.5f;
/// Of the blob's distance from the world's origin.
constexpr float kShiverShare = 0.1f;
constexpr float kShiverSeconds = 0.3f;
constexpr int kShiverVibrato = 3;
constexpr float kShiverElasticity = 10;

} // namespace

void CreamSmear::Describe(TypeTable<CreamSmear>& type) {
    type.Base<Cure>()
        .Field("creamSmear", &CreamSmear::creamSmear)
        .Field("creamSmeareds", &CreamSmear::creamSmeareds)
        .Field("timeSmear", &CreamSmear::timeSmear)
        .Field("smearTime", &CreamSmear::smearTime)
        .Field("smoothShowSmear", &CreamSmear::smoothShowSmear)
        .Field("smoothHideSmear", &CreamSmear::smoothHideSmear)
        .Field("dontHideSmeareds", &CreamSmear::dontHideSmeareds)
        .Field("needShiver", &CreamSmear::needShiver)
        .Field("dragSound", &CreamSmear::dragSound)
        .Field("OnActivate", &CreamSmear::OnActivate)
        .State("CanDrag", &CreamSmear::CanDrag)
        .State("alpha", &CreamSmear::alpha)
        .State("cured", &CreamSmear::cured);
}

void CreamSmear::Validate(ContentCheck& check) const {
    ExpectArea(*this, check);
    check.Expect(timeSmear > 0, "timeSmear must be above 0");
    check.Expect(!useGIonsActoinPoint || contactTime > 0, "contactTime must be above 0");
    for (const Ref<SceneObject>& cream : creamSmeareds) {
        check.Expect(cream && cream->FindBelow<SpriteRenderer>(), "each of creamSmeareds needs a sprite");
    }
    PointCure::Validate(check);
}

void CreamSmear::OnStart() {
    for (const Ref<SceneObject>& cream : creamSmeareds) {
        // The animators stay off while the steps set alpha; CreateCureElemenst turns them on.
        // Objects without one are left out, so the indexes of creamSmearedsAnimators_ need not
        // match those of creamSmeareds.
        if (const Ref<Animator> animator = cream->Get<Animator>()) {
            animator->SetEnabled(false);
            creamSmearedsAnimators_.push_back(animator);
        }
        creamSmearedsRenderers_.push_back(cream->FindBelow<SpriteRenderer>());
        creamSmearedsRenderers_.back()->SetAlpha(0);
    }
}

void CreamSmear::ActivateSmear(Callback<> onResult) {
    if (cured) {
        return;
    }
    ReplaceEndCallback(std::move(onResult));
    Owner().SetActive(true);
    active = true;
    OnActivate.Raise();
    // The flag is used up here, so a repeated activation does not make a visible blob transparent
    // again.
    if (std::exchange(smoothShowSmear, false) && creamSmear) {
        creamSmear->SetColor(Color::White().WithAlpha(0));
        fadeIn_ = Tweens::Fade(*creamSmear, 1, kFadeSeconds).WithEase(Ease::Linear);
    }
    ListenToFinger(true);
    if (useGIonsActoinPoint) {
        StartContactRoutine();
    }
}

void CreamSmear::ListenToFinger(bool listen) {
    const Ref<TouchScreen> screen = TouchScreen::Instance;
    if (!screen) {
        return;
    }
    // Removed first even when adding, so that repeated activations leave one listener and a drag
    // counts once.
    screen->OnDragEvent.Remove(*this);
    screen->OnTouchDownEvent.Remove(*this);
    if (listen) {
        screen->OnDragEvent.Add(*this, &CreamSmear::OnFingerDrag);
        // A finger's drags are only reported while someone listens for its press.
        screen->OnTouchDownEvent.Add(*this, [] {});
    }
}

void CreamSmear::OnFingerDrag(Vec2 movement, Vec2 position) {
    if (!CanDrag || !myCollider || !active || useGIonsActoinPoint) {
        return;
    }
    // The timer runs down on drag events alone, including those outside the collider. It starts at
    // 0, so the first drag over the area makes a step at once. With the defaults the next one
    // needs 1 * 0.2 = 0.2 s more of dragging.
    timeToSmear_ -= Time::Delta();
    if (timeToSmear_ > 0 || movement == Vec2{} || !myCollider->Contains(mGWT().ScreenToWorld(position))) {
        return;
    }
    timeToSmear_ = smearTime * timeSmear;
    Sfx::Play(dragSound, /*dontRestart=*/true);
    // With a tool in the hand the drag makes its sound but no step.
    if (!mGWT().GetActiveGIOnS()) {
        OnActionPointEnter();
    }
}

void CreamSmear::OnActionPointEnter() {
    // Steps of 0.2 reach 1 at the fifth. Steps of 0.3 end at 1.2, so CheckEnd must not test for
    // exactly 1.
    alpha += timeSmear;
    if (active && !cured) {
        if (creamSmear && !smoothHideSmear) {
            // A fade-in still running would overwrite the alpha set here.
            fadeIn_.Kill();
            creamSmear->SetAlpha(1 - alpha);
        }
        for (const Ref<SpriteRenderer>& cream : creamSmearedsRenderers_) {
            cream->SetAlpha(alpha);
        }
    }
    Sfx::Play(dragSound, /*dontRestart=*/true);
    // The push is a tenth of the blob's position: (0.5, 0.2) at (5, 2), and nothing at the origin.
    // A step during a running wobble starts no second one.
    if (needShiver && creamSmear && !shiver_.IsActive()) {
        shiver_ = Tweens::PunchPosition(creamSmear->Owner(), creamSmear->Position() * kShiverShare,
                                        kShiverSeconds, kShiverVibrato, kShiverElasticity);
    }
    CheckEnd();
}

void CreamSmear::CheckEnd() {
    if (alpha < 1 || !active) {
        return;
    }
    // Cleared before the end is reported, so a further step cannot end the task twice.
    active = false;
    cured = true;
    std::vector<Ref<SpriteRenderer>> objectsIHide;
    if (dontHideSmeareds) {
        CreateCureElemenst();
    } else {
        objectsIHide = creamSmearedsRenderers_;
    }
    if (creamSmear) {
        fadeIn_.Kill();
        creamSmear->SetAlpha(0);
        // FadeOut's first pass sets the blob back to full alpha and then takes it down. Without
        // this flag the blob is already gone.
        if (smoothHideSmear) {
            objectsIHide.push_back(creamSmear);
        }
    }
    // Needed even with an empty list, as FadeOut also plays the done effects and hides the owner.
    MiniGamesWithTable::corRunner().StartRoutine(FadeOut(std::move(objectsIHide)));
    ListenToFinger(false);
    Cure::EndCure();
}

void CreamSmear::CreateCureElemenst() {
    for (const Ref<SceneObject>& cream : creamSmeareds) {
        // FadeOut switches the owner off, and cream left below it would vanish with it.
        cream->SetParent(Owner().Parent());
        mGWT().AddObjToCureObjInScene(*cream);
    }
    for (const Ref<Animator>& animator : creamSmearedsAnimators_) {
        animator->SetEnabled(true);
    }
}

Routine CreamSmear::FadeOut(std::vector<Ref<SpriteRenderer>> sprites) {
    // Falls by 2 a second: frames of 0.1 s write 1, 0.8, 0.6, 0.4, 0.2 and 0. The exit test
    // follows the writing, so the last pass leaves the sprites at 0.
    for (float shown = 1;; shown = MoveTowards(shown, 0, Time::Delta() / kFadeSeconds)) {
        for (const Ref<SpriteRenderer>& sprite : sprites) {
            if (sprite) {
                sprite->SetColor(Color::White().WithAlpha(shown));
            }
        }
        if (shown <= 0) {
            break;
        }
        co_await NextFrame();
    }
    PlayDoneEffects();
    if (IsAlive()) {
        Owner().SetActive(false);
    }
}

void CreamSmearHelper::Describe(TypeTable<CreamSmearHelper>& type) {
    type.Field("creamSmears", &CreamSmearHelper::creamSmears)
        .Field("hintForDrag", &CreamSmearHelper::hintForDrag)
        .Operation("HideHighlight", &CreamSmearHelper::HideHighlight);
}

void CreamSmearHelper::OnStart() {
    for (const Ref<CreamSmear>& cream : creamSmears) {
        // Blocks the finger alone; OnActionPointEnter does not look at CanDrag.
        cream->CanDrag = false;
        cream->OnActivate.Add(*this, [this, cream] { HideHighlight(*cream); });
    }
}

void CreamSmearHelper::HideHighlight(const CreamSmear& cream) {
    HighLightController::DeactivateZone(cream.Owner());
}

// Polls until the blobs are all active in the same frame, then frees them and disables itself, so
// the hint is registered once. An empty list passes at the first update.
void CreamSmearHelper::OnUpdate() {
    for (const Ref<CreamSmear>& cream : creamSmears) {
        if (!cream->active) {
            return;
        }
    }
    for (const Ref<CreamSmear>& cream : creamSmears) {
        cream->CanDrag = true;
        HighLightController::HighlightSceneObject(cream->Owner());
    }
    if (HintProvider::Instance) {
        HintProvider::Instance->RegisterHint(hintForDrag);
    }
    SetEnabled(false);
}

} // namespace wenla
