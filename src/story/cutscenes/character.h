/// An actor of the cut scenes, made of parts that are switched by stage (an outfit or pose) and by emotion.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <map>

namespace wenla {

/// Its object's collider is the box that stands in a bottom corner of the screen.
class Character : public Component {
public:
    struct Emotion {
        std::string name;
        std::vector<Ref<SceneObject>> emotionItems;

        void SetActive(bool active) const;
        /// The first of that name; null when there is none.
        static const Emotion* Find(const std::vector<Emotion>& emotions, std::string_view name);
        /// Hides all but that one, which may be null.
        static void ShowOnly(const std::vector<Emotion>& emotions, const Emotion* shown);
        static void Describe(TypeTable<Emotion>& type);
    };

    struct Stage {
        std::string name;
        std::vector<Ref<SceneObject>> stageItems;
        std::vector<Emotion> emotions;

        void LoadStage() const;
        void UnLoadStage() const;
        static void Describe(TypeTable<Stage>& type);
    };

    /// As cues and name plates know her.
    std::string CharacterName;
    /// The side that she enters from.
    bool isLeft = false;
    std::vector<Stage> stages;
    /// The first stage when left out.
    std::string defaultStage;

    virtual void SetEmotion(const std::string& emotionName);
    /// An empty emotion keeps the one that she has.
    virtual void LoadStage(const std::string& stageName, const std::string& onLoadEmotion);
    virtual void LoadCharacter();
    bool HasEmotion(std::string_view emotionName) const;

    /// While her line is being typed.
    void SetTalking(bool talking);
    /// Counts her syllables while she talks; none between two of them, and while she is silent.
    std::optional<int> Syllable() const;

    /// From her pivot to the outer side and to the bottom of her box.
    Vec2 GetOffset() const;
    /// Slides her in to her parent. `soundNeed` is called as she sets off.
    void ShowCharacter(Callback<> onComplete, Callback<> soundNeed);
    void HideCharacter();
    void ForceFinishAnimation() const { animationTween_.Complete(); }

    /// By name; of two stages with one name, the later.
    std::map<std::string, const Stage*, std::less<>> CharacterStages() const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Character>& type);

protected:
    const std::string& CurrentEmotion() const { return currentEmotion_; }

private:
    void OnStart() override;
    /// The last of that name; null when there is none.
    const Stage* FindStage(std::string_view name) const;
    Vec2 OffStage() const;
    Routine SlideIn(Callback<> onComplete, Callback<> soundNeed);

    std::string currentStage_;
    std::string currentEmotion_;
    Tween animationTween_;
    std::optional<double> talkingSince_;
};

} // namespace wenla
