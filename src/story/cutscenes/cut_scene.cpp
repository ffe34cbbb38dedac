/*
 * Tells one cut scene cue by cue. PrepareCutScene starts loading the characters and the background
 * and must come before Restart, whose StartWhenReady waits for both and then begins the cues.
 * NextDialog steps through them, and each goes from showingModel to printing to waiting; presses
 * on the skip panel reach GoToNextState, which hurries the current step or moves on. After the
 * last cue FinishCutScene clears up, and HandBack tells the manager and the listeners. The steps
 * share currentDialog_ and currentCharacter_.
 */
#include "story/cutscenes/cut_scene.h"

#include "engine/audio/sound_clip.h"
#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "frame/util/tween_xts_vexa.h"
#include "shell/content/download_manager.h"
#include "shell/content/sprites/dynamic_addressable_sprite.h"
#include "story/cutscenes/character.h"
#include "story/cutscenes/cut_scene_dialog_panel.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/cutscenes/cut_scene_taps.h"

namespace wenla {

using AddressableLoading::DownloadManager;

namespace {

using State = CutSceneDialog::dialogState;

constexpr float kBackGroundFadeSeconds = 0.5f;
constexpr float kSecondsBeforeFirstCue = 0.2f;
constexpr float kSecondsAfterLastCue = 0.5f;

} // namespace

void CutSceneDialog::Describe(TypeTable<CutSceneDialog>& type) {
    type.Required("key", &CutSceneDialog::key)
        .Field("stage", &CutSceneDialog::stage)
        .Field("character", &CutSceneDialog::character)
        .Field("emotion", &CutSceneDialog::emotion)
        .Field("characterLeft", &CutSceneDialog::characterLeft)
        .Field("clipKey", &CutSceneDialog::clipKey);
}

void CutScene::Describe(TypeTable<CutScene>& type) {
    type.Field("script", &CutScene::script)
        .Field("cues", &CutScene::cues)
        .Field("characterAssets", &CutScene::characterAssets)
        .Field("backGround", &CutScene::backGround)
        .Field("ambient", &CutScene::ambient)
        .Field("backGroundAsset", &CutScene::backGroundAsset)
        .Field("storyDollStage", &CutScene::storyDollStage)
        .Field("onCutSceneFinished", &CutScene::onCutSceneFinished)
        .State("currentDialog", &CutScene::currentDialog_);
}

CutSceneManager& CutScene::Manager() const {
    // The result is dereferenced at once, so the scene must have a CutSceneManager above it.
    return *Owner().FindAbove<CutSceneManager>();
}

void CutScene::PrepareCutScene(CutSceneDialogPanel& dialogPanel, SceneObject& LeftWP, SceneObject& RightWP) {
    dialogPanel_ = dialogPanel;
    leftWP_ = LeftWP;
    rightWP_ = RightWP;
    // Cleared before LoadCharacters starts, since that routine sets it again when the characters
    // are there.
    isReady_ = false;
    skipHandler_ = Manager().Owner().FindBelow<CutSceneSkipHandler>();
    if (skipHandler_) {
        skipHandler_->onSkipPanelPress.AddOnce(*this, &CutScene::GoToNextState);
    }
    if (!BackGroundIsHere()) {
        Manager().StartRoutine(FetchBackGround());
    }
    Manager().StartRoutine(LoadCharacters());
    if (DownloadManager::Instance) {
        DownloadManager::Instance->ShowWhileComing(ContentItWaitsFor());
    }
}

std::vector<std::string> CutScene::ContentItWaitsFor() const {
    std::vector<std::string> keys;
    for (const Address<Character>& character : characterAssets) {
        keys.push_back(character.key);
    }
    if (const Address<Sprite> picture = DownloadedBackGround()) {
        keys.push_back(picture.key);
    }
    return keys;
}

Address<Sprite> CutScene::DownloadedBackGround() const {
    const Ref<DynamicAddressableSprite> picture =
        backGround ? backGround->Get<DynamicAddressableSprite>() : nullptr;
    // An empty address means that there is nothing to download: no background, or one without a
    // DynamicAddressableSprite.
    return picture ? picture->spriteRef : Address<Sprite>{};
}

bool CutScene::BackGroundIsHere() const {
    const Address<Sprite> picture = DownloadedBackGround();
    // An empty address counts as here, so such a scene never waits for a picture.
    return !picture || Catalogue::IsOnDevice(picture);
}

Routine CutScene::FetchBackGround() {
    backGroundLoad_ = Catalogue::Download(DownloadedBackGround());
    co_await backGroundLoad_;
    // A failed download only costs the picture. StartWhenReady waits for the load to stop running,
    // not for it to succeed.
    if (backGroundLoad_.Failed()) {
        Log::Warning("{} is told without its picture: {}", Name(), backGroundLoad_.Error());
    } else if (Owner().IsActiveInWorld() && !backGround->IsActiveInWorld()) {
        ShowBackGround(kBackGroundFadeSeconds);
    }
}

Routine CutScene::LoadCharacters() {
    availableCharacters_.clear();
    loadHandler_ = Catalogue::LoadAll(characterAssets);
    co_await loadHandler_;
    if (loadHandler_.Failed()) {
        Log::Warning("{} is told without some of its characters: {}", Name(), loadHandler_.Error());
    }
    // After a failure the characters that did load are still used; cues of the others are told
    // without a speaker on stage.
    for (const Ref<Character>& source : loadHandler_.Results()) {
        availableCharacters_.emplace_back(
            World::Instantiate(*source, Owner(), [](SceneObject& copy) { copy.SetActive(false); }));
    }
    if (DownloadManager::Instance) {
        // With a DownloadManager the scene counts as ready only when the dress-up items have been
        // dealt with too.
        DownloadManager::Instance->PreloadDressUpItems({*this, [this] { isReady_ = true; }});
    } else {
        isReady_ = true;
    }
}

void CutScene::Restart() {
    dialogPanel_->Hide();
    if (currentCharacter_) {
        currentCharacter_->Owner().SetActive(false);
    }
    currentCharacter_ = nullptr;
    // NextDialog counts up before it reads, so -1 makes cue 0 the first.
    currentDialog_ = -1;
    if (backGround && !backGround->IsActiveInWorld() && BackGroundIsHere()) {
        ShowBackGround(kBackGroundFadeSeconds);
    }
    StartRoutine(StartWhenReady());
}

void CutScene::ShowBackGround(float fadeSeconds) const {
    backGround->SetActive(true);
    const Tween fade = TweenXtsVexa::DOChangeAlphas(*backGround, 0, 1, fadeSeconds);
    // Without a fade time the tween is completed on the spot, which leaves the picture at full
    // alpha.
    if (fadeSeconds <= 0) {
        fade.Complete();
    }
}

Routine CutScene::StartWhenReady() {
    // Not a word before she is where the words are.
    co_await Until([this] { return isReady_ && !backGroundLoad_.IsRunning(); });
    co_await Seconds(kSecondsBeforeFirstCue);
    StartDialogs();
}

void CutScene::StartDialogs() {
    dialogActive_ = true;
    NextDialog();
}

void CutScene::NextDialog() {
    if (++currentDialog_ >= Count(cues)) {
        // Cleared first, so a press during the closing half second does not ask for a cue past the
        // end.
        dialogActive_ = false;
        DismissSpeaker();
        CallAfter(kSecondsAfterLastCue, [this] { FinishCutScene(); });
        return;
    }
    CutSceneDialog& cue = Cue();
    cue.state = State::showingModel;
    // The same speaker changes her look in place, without sliding out and in. For speakers A, A
    // and then none, A slides in, switches her look, and slides out while the third text is shown.
    if (currentCharacter_ && currentCharacter_->CharacterName == cue.character) {
        currentCharacter_->LoadStage(cue.stage, "");
        currentCharacter_->SetEmotion(cue.emotion);
    } else {
        DismissSpeaker();
        for (const Ref<Character>& character : availableCharacters_) {
            if (character->CharacterName == cue.character) {
                // Set before ChangeCharacter, because the choice of anchor, GetOffset and the
                // slide all depend on the side.
                character->isLeft = cue.characterLeft;
                ChangeCharacter(*character);
                // Returns here because ChangeCharacter hands the clip and the dialog window to
                // ShowCharacter as callbacks. The lines after the loop serve cues whose character
                // is empty or was not found.
                return;
            }
        }
    }
    Manager().PlayCharacterClip(cue.clipKey);
    ShowDialogWindow();
}

void CutScene::DismissSpeaker() {
    dialogPanel_->Hide();
    // Forgotten too, or after a narration she would speak on from off the screen.
    if (const Ref<Character> leaving = std::exchange(currentCharacter_, nullptr)) {
        leaving->HideCharacter();
    }
}

void CutScene::ChangeCharacter(Character& character) {
    CutSceneDialog& cue = Cue();
    cue.state = State::showingModel;
    currentCharacter_ = character;
    SceneObject& anchor = character.isLeft ? *leftWP_ : *rightWP_;
    // Keeps the local place, as ShowCharacter sets it anew and slides her to the anchor's origin.
    character.Owner().SetParent(anchor, Keep::LocalPlace);
    character.Owner().SetActive(true);
    // Resets every stage first, as this copy may still wear the look of an earlier cue.
    character.LoadCharacter();
    character.LoadStage(cue.stage, cue.emotion);

    const Vec2 offset = character.GetOffset();
    // Moves the anchor in from the corner by her offset, so that her box touches the side and the
    // bottom. An offset of {3, 2} puts the left anchor at (3, 2) and the right one at (-3, 2).
    anchor.SetLocalPosition({character.isLeft ? offset.x : -offset.x, offset.y});
    character.ShowCharacter({*this, &CutScene::ShowDialogWindow},
                            {*this, [this, clip = cue.clipKey] { Manager().PlayCharacterClip(clip); }});
}

void CutScene::ShowDialogWindow() {
    dialogPanel_->SetCharacter(currentCharacter_);
    dialogPanel_->SetText(Cue().key);
    dialogPanel_->Show(0);
    // From here on a press goes to the panel instead of to the slide.
    Cue().state = State::printing;
}

void CutScene::GoToNextState() {
    if (!dialogActive_) {
        return;
    }
    if (Cue().state == State::showingModel) {
        for (const Ref<Character>& character : availableCharacters_) {
            // Finishing the entrance runs its callback, ShowDialogWindow, which moves the cue on
            // to printing. The one who is leaving is finished as well.
            character->ForceFinishAnimation();
        }
    } else if (Cue().state != State::printing || dialogPanel_->NextState()) {
        // Marked before NextDialog, after which Cue() is a different cue.
        Cue().state = State::waiting;
        NextDialog();
    }
}

void CutScene::FinishCutScene() {
    if (skipHandler_) {
        skipHandler_->onSkipPanelPress.Remove(*this);
    }
    for (const Ref<Character>& character : std::exchange(availableCharacters_, {})) {
        // The copies are destroyed before the load that they were made from is released.
        character->Owner().Destroy();
    }
    loadHandler_.Release();
    if (backGround && backGround->IsActiveInWorld()) {
        // A visible picture fades out first, and the hand-back waits for that tween to be over;
        // with none showing it happens at once.
        TweenXtsVexa::DOChangeAlphas(*backGround, 1, 0, kBackGroundFadeSeconds)
            .OnKill(*this, &CutScene::HandBack);
    } else {
        HandBack();
    }
    Log::Info("CutScene Finished");
}

void CutScene::HandBack() {
    if (backGround) {
        backGround->SetActive(false);
    }
    Manager().FinishCutScene();
    onCutSceneFinished.Raise();
    // Dropped after being told, so listeners that code added are not called again if the scene is
    // told a second time.
    onCutSceneFinished.RemoveAll();
}

} // namespace wenla
