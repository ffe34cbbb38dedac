/*
 * Decides when a cut scene may play and sets the stage for it. RunCutScene finds one by name and
 * waits in a routine until nothing plays and the pause after the last one is over, while TryToPlay
 * gives up at once if that isn't so. Both end in Play, which blocks touches on the scene, turns on
 * the camera and canvas, and starts the cut scene. The cut scene calls FinishCutScene at its end,
 * which undoes this; inCutScene and timeToCutScene_ are the state that ties these steps together.
 */
#include "story/cutscenes/cut_scene_manager.h"

#include "engine/assets/assets.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/render/camera.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "shell/input/touch_screen.h"
#include "shell/sound/sfx.h"
#include "shell/sound/sound_box.h"
#include "shell/util/singleton.h"
#include "story/cutscenes/character.h"
#include "story/cutscenes/cut_scene.h"
#include "story/cutscenes/cut_scene_dialog_panel.h"

namespace wenla {

namespace {

/// Of the manager's template.
constexpr std::string_view kAddress = "CutScenes";

void LetSceneBeTouched(bool touchable) {
    if (TouchScreen::Instance) {
        TouchScreen::Instance->SetEnabled(touchable);
    }
}

} // namespace

void CutSceneManager::Role::Describe(TypeTable<Role>& type) {
    type.Required("name", &Role::name)
        .Required("character", &Role::character)
        .Field("entersLeft", &Role::entersLeft);
}

void CutSceneManager::Describe(TypeTable<CutSceneManager>& type) {
    type.Required("cutSceneCamera", &CutSceneManager::cutSceneCamera)
        .Required("cutSceneCanvas", &CutSceneManager::cutSceneCanvas)
        .Required("leftWP", &CutSceneManager::leftWP)
        .Required("rightWP", &CutSceneManager::rightWP)
        .Field("playCD", &CutSceneManager::playCD)
        .Required("ambientSource", &CutSceneManager::ambientSource)
        .Required("characterEmotionSource", &CutSceneManager::characterEmotionSource)
        .Required("characterSoundBox", &CutSceneManager::characterSoundBox)
        .Field("cast", &CutSceneManager::cast)
        .Required("otherPlace", &CutSceneManager::otherPlace)
        .Required("needToClaimReward", &CutSceneManager::needToClaimReward)
        .State("inCutScene", &CutSceneManager::inCutScene)
        .State("lastPlayed", &CutSceneManager::lastPlayed_);
}

void CutSceneManager::OnLoaded() {
    // Inactive ones count too, since it is Play that switches a cut scene's object on.
    cutScenes_ = Owner().FindAllBelow<CutScene>(Search::IncludeInactive);
}

void CutSceneManager::Validate(ContentCheck& check) const {
    check.Expect(cutSceneCanvas->FindBelow<CutSceneDialogPanel>(Search::IncludeInactive) != nullptr,
                 "the canvas has no dialog panel");
    for (const Ref<CutScene>& cutScene : cutScenes_) {
        // Find returns the first of a name, so if two are called "intro", the second gets the
        // first one back and fails here.
        check.Expect(Find(cutScene->Name()) == cutScene, "two cut scenes are named {}", cutScene->Name());
    }
}

void CutSceneManager::ExpectCutScene(ContentCheck& check, const Object& subject, const std::string& name) {
    std::vector<std::string> names;
    // Reads the names from the template, so no running manager is needed. If it doesn't load, the
    // list stays empty and the name is reported as unknown.
    if (const Ref<CutSceneManager> manager = Assets::Load<CutSceneManager>(kAddress)) {
        for (const Ref<CutScene>& cutScene : manager->cutScenes_) {
            names.push_back(cutScene->Name());
        }
    }
    if (!Contains(names, name)) {
        check.FailAt(subject.WrittenAt(),
                     Format("there is no cut scene '{}'{}", name, Suggestion(name, names)));
    }
}

void CutSceneManager::OnWake() {
    ClaimPersistentSingleton(Instance, *this);
}

void CutSceneManager::OnUpdate() {
    if (inCutScene) {
        PlaceCorners();
    } else if (timeToCutScene_ > 0) {
        timeToCutScene_ -= Time::Delta();
    }
}

void CutSceneManager::PlaceCorners() const {
    // The parents are moved, so leftWP and rightWP keep their own offsets from the corners.
    leftWP->Parent()->SetPosition(cutSceneCamera->ViewportToWorld({0, 0}));
    rightWP->Parent()->SetPosition(cutSceneCamera->ViewportToWorld({1, 0}));
}

Ref<CutScene> CutSceneManager::Find(std::string_view name) const {
    for (const Ref<CutScene>& cutScene : cutScenes_) {
        if (cutScene->Name() == name) {
            return cutScene;
        }
    }
    return {};
}

const CutSceneManager::Role* CutSceneManager::FindRole(std::string_view name) const {
    for (const Role& role : cast) {
        if (role.name == name) {
            return &role;
        }
    }
    return nullptr;
}

void CutSceneManager::RunCutScene(const std::string& cutSceneToRun, Callback<> onCompete) {
    const Ref<CutScene> cutScene = Find(cutSceneToRun);
    if (!cutScene) {
        if (onCompete) {
            Log::Error("cutSceneNotFound");
            // Whoever asked waits for it, as a story step does.
            onCompete();
        }
        return;
    }
    if (onCompete) {
        // Added before the wait. If this same cut scene is already playing, the end of that run
        // calls it, and the run asked for here still follows.
        cutScene->onCutSceneFinished.Add(*this, std::move(onCompete));
    }
    StartRoutine(PlayWhenFree(*cutScene));
}

Routine CutSceneManager::PlayWhenFree(CutScene& cutScene) {
    // Play sets inCutScene without waiting again, so other requests that look after it find the
    // manager taken. The routine holds only a reference, so the cut scene must outlive the wait.
    co_await Until([this] { return IsFree(); });
    Play(cutScene);
}

bool CutSceneManager::TryToPlay(CutScene& cutScene) {
    if (!IsFree()) {
        return false;
    }
    Play(cutScene);
    return true;
}

void CutSceneManager::PreLoadScene(const std::string& cutScene) {
    // Leaves inCutScene and the touches alone, so the cut scene still has to be run. The camera
    // stays on until a FinishCutScene turns it off.
    if (const Ref<CutScene> found = Find(cutScene); found && found->backGround && found->BackGroundIsHere()) {
        found->ShowBackGround(0);
        cutSceneCamera->Owner().SetActive(true);
    }
}

void CutSceneManager::Play(CutScene& cutScene) {
    LetSceneBeTouched(false);
    cutSceneCamera->Owner().SetActive(true);
    cutSceneCanvas->SetActive(true);
    // OnUpdate places the corners only while inCutScene is set, which comes later, and the
    // speakers need their places now.
    PlaceCorners();
    cutScene.PrepareCutScene(*cutSceneCanvas->FindBelow<CutSceneDialogPanel>(Search::IncludeInactive),
                             *leftWP, *rightWP);
    cutScene.Owner().SetActive(true);
    cutScene.Restart();
    inCutScene = true;
    lastPlayed_ = cutScene.Name();
    // Set at the start but counted down only while nothing plays, so with 0.5 the next cut scene
    // can begin half a second after this one ends.
    timeToCutScene_ = playCD;
    if (cutScene.ambient) {
        ambientSource->clip = cutScene.ambient;
        Sfx::Play(ambientSource);
    }
    OnCutSceneStarted.Raise();
}

void CutSceneManager::FinishCutScene() {
    cutSceneCamera->Owner().SetActive(false);
    cutSceneCanvas->SetActive(false);
    LetSceneBeTouched(true);
    inCutScene = false;
    Sfx::Stop(ambientSource);
    // Listeners already find inCutScene false, but with a playCD above 0 the pause has yet to run:
    // TryToPlay still refuses them, while RunCutScene waits.
    OnCutSceneFinished.Raise();
}

void CutSceneManager::PlayCharacterClip(const std::string& clipKey) const {
    if (!clipKey.empty() && SoundManager::Instance) {
        SoundManager::Instance->PlayAudioClip(characterSoundBox->GetClipByID(clipKey),
                                              characterEmotionSource);
    }
}

} // namespace wenla
