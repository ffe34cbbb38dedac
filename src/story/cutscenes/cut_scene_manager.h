/// Plays the cut scenes, one at a time, over whatever scene is loaded.
#pragma once

#include "engine/assets/address.h"
#include "engine/scene/component.h"

namespace wenla {

class Camera;
class Character;
class CutScene;
class SoundBox;
class SoundEmitter;

/// One for the whole run. The cut scenes are objects below it, and are known by their names.
class CutSceneManager final : public Component {
public:
    /// Someone whom a script can name.
    struct Role {
        std::string name;
        Address<Character> character;
        bool entersLeft = false;

        static void Describe(TypeTable<Role>& type);
    };

    static inline Ref<CutSceneManager> Instance;
    static inline Event<> OnCutSceneStarted;
    /// Raised before the completion that the cut scene was asked for with.
    static inline Event<> OnCutSceneFinished;

    Ref<Camera> cutSceneCamera;
    Ref<SceneObject> cutSceneCanvas;
    /// The speakers stand on these. Their parents are kept in the bottom corners of the screen.
    Ref<SceneObject> leftWP;
    Ref<SceneObject> rightWP;
    /// Seconds between the end of one cut scene and the start of the next.
    float playCD = 0.5f;
    Ref<SoundEmitter> ambientSource;
    Ref<SoundEmitter> characterEmotionSource;
    Ref<SoundBox> characterSoundBox;
    std::vector<Role> cast;
    /// Tells her that she is needed somewhere else.
    Ref<CutScene> otherPlace;
    Ref<CutScene> needToClaimReward;
    bool inCutScene = false;

    /// As soon as no other plays; `onCompete` runs once, as the next run of that cut scene ends. An unknown
    /// name plays nothing, and a request that waits for it is logged and completes at once.
    void RunCutScene(const std::string& cutSceneToRun, Callback<> onCompete = {});
    /// These two play at once or not at all, and say which.
    bool RunOtherPlaceCutScene() { return TryToPlay(*otherPlace); }
    bool RunGoToRewardCutScene() { return TryToPlay(*needToClaimReward); }
    /// Shows its background, if it has one, ahead of its start.
    void PreLoadScene(const std::string& cutScene);
    void PlayCharacterClip(const std::string& clipKey) const;
    /// For the cut scene that ends: gives the game back.
    void FinishCutScene();

    const Role* FindRole(std::string_view name) const;
    /// For the `Validate` of whatever names a cut scene.
    static void ExpectCutScene(ContentCheck& check, const Object& subject, const std::string& name);

    void OnLoaded() override;
    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<CutSceneManager>& type);

private:
    void OnWake() override;
    void OnUpdate() override;

    Ref<CutScene> Find(std::string_view name) const;
    bool IsFree() const { return !inCutScene && timeToCutScene_ <= 0; }
    bool TryToPlay(CutScene& cutScene);
    Routine PlayWhenFree(CutScene& cutScene);
    void Play(CutScene& cutScene);
    void PlaceCorners() const;

    std::vector<Ref<CutScene>> cutScenes_;
    /// The name of the one that plays, or played last.
    std::string lastPlayed_;
    float timeToCutScene_ = 0;
};

} // namespace wenla
