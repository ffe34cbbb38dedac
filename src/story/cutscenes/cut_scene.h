/// A short scripted scene: speakers slide in and say their lines, and each tap moves it on.
#pragma once

#include "engine/assets/address.h"
#include "engine/content/load_handle.h"
#include "engine/scene/component.h"
#include "story/engine/story_doll_stages.h"

namespace wenla {

class Character;
class CutSceneDialogPanel;
class CutSceneManager;
class CutSceneSkipHandler;
class SoundClip;
class Sprite;

/// One cue.
struct CutSceneDialog {
    WENLA_NESTED_ENUM(dialogState, showingModel, printing, waiting, hiding)

    /// The term of its text.
    std::string key;
    /// Empty for the speaker's default.
    std::string stage;
    /// One who is not among the cut scene's characters makes it a narration.
    std::string character;
    std::string emotion;
    bool characterLeft = false;
    std::string clipKey;
    dialogState state = dialogState::showingModel;

    static void Describe(TypeTable<CutSceneDialog>& type);
};

class CutScene final : public Component {
public:
    /// The short way to write `cues` and `characterAssets`: each line is "Narrator", or a role of the
    /// manager's cast, an emotion and perhaps a stage. The third line of "intro" says the term intro_3.
    std::vector<std::string> script;
    std::vector<CutSceneDialog> cues;
    std::vector<Address<Character>> characterAssets;
    /// These two may be none.
    Ref<SceneObject> backGround;
    Ref<SoundClip> ambient;
    /// Notes for whoever writes the scene: the picture it was drawn for, and how far her look had come.
    /// Playing reads neither.
    Address<SceneObject> backGroundAsset;
    StoryDollStages storyDollStage = StoryDollStages::Start;
    /// Listeners that code adds are called for one run only.
    Event<> onCutSceneFinished;

    void PrepareCutScene(CutSceneDialogPanel& dialogPanel, SceneObject& LeftWP, SceneObject& RightWP);
    void Restart();
    void StartDialogs();
    void NextDialog();
    /// A tap.
    void GoToNextState();
    void ChangeCharacter(Character& character);
    void ShowDialogWindow();
    void ShowBackGround(float fadeSeconds) const;
    /// A picture that comes with a pack may not be downloaded yet; the cut scene fetches it as it starts.
    bool BackGroundIsHere() const;

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CutScene>& type);

private:
    CutSceneManager& Manager() const;
    CutSceneDialog& Cue() { return cues.at(currentDialog_); }
    std::string KeyOfLine(int index) const;
    void AddCue(const std::string& line);
    void ValidateCue(const CutSceneDialog& cue, ContentCheck& check) const;

    Routine LoadCharacters();
    Routine FetchBackGround();
    Address<Sprite> DownloadedBackGround() const;
    /// What it cannot begin without, and may have to download.
    std::vector<std::string> ContentItWaitsFor() const;
    Routine StartWhenReady();
    void DismissSpeaker();
    void FinishCutScene();
    void HandBack();

    Ref<CutSceneDialogPanel> dialogPanel_;
    Ref<CutSceneSkipHandler> skipHandler_;
    Ref<SceneObject> leftWP_;
    Ref<SceneObject> rightWP_;
    AssetLoad<Character> loadHandler_;
    LoadHandle backGroundLoad_;
    std::vector<Ref<Character>> availableCharacters_;
    Ref<Character> currentCharacter_;
    int currentDialog_ = -1;
    bool isReady_ = false;
    /// Taps count.
    bool dialogActive_ = false;
};

} // namespace wenla
