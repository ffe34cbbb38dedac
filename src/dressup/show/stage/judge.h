/// The judge of one style: she shows both girls' levels on her tablet, and pulls a face at the player's.
#pragma once

#include "dressup/wardrobe/style_slots.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class SoundClip;
class Sprite;
class SpriteRenderer;
class UiText;

/// One of her faces.
class JudgeEmotion final : public Component {
public:
    WENLA_NESTED_ENUM(emotionState, funny, angry, smile, cry, normal, none)

    emotionState emotion = emotionState::none;
    /// Where her tablet is while she makes this face.
    Ref<SceneObject> tabletTextPlace;

    static void Describe(TypeTable<JudgeEmotion>& type);
};

/// The show copies her for one turn.
class Judge final : public Component {
public:
    /// As the player's level, it wipes the tablet.
    static constexpr int kNoScore = -1;

    StyleSlots myStyle = StyleSlots::All;
    /// Her picture, which is mirrored when she comes from the right.
    Ref<SceneObject> imgRight;
    std::vector<Ref<JudgeEmotion>> emotionsRight;
    /// The tablet.
    Ref<SceneObject> textParent;
    Ref<UiText> playerScoreTxt;
    Ref<UiText> enemyScoreTxt;
    Ref<Animator> playerScoreBlock;
    Ref<Animator> enemyScoreBlock;
    /// The speech bubble with the extra quest's category, and its two marks.
    Ref<SceneObject> buble;
    Ref<SpriteRenderer> groupIcon;
    Ref<SceneObject> yes;
    Ref<SceneObject> no;
    std::vector<Ref<SoundClip>> smileSound;
    std::vector<Ref<SoundClip>> sadSound;

    /// She judges the extra quest's style.
    bool imSpecial = false;
    /// She came on from the right.
    bool right = false;

    void PrepareJudge(bool fromRight, Ref<Sprite> groupSprite);
    /// Mirrors her picture when she comes from the right.
    void SetRightPosition(bool fromRight) const;
    /// The special judge says whether the extra quest's item is worn, and her face goes by that alone.
    void SpecialPart(bool haveNeedSlot);
    void ShowScore(int playerB, int enemyB);
    /// Raises that side's block.
    void ShowScore(bool player) const;
    void SetJudgeEmotion(JudgeEmotion::emotionState state) const;
    void PlaySound(bool goodScore) const;
    /// Also shows the tablet.
    Vec2 GetTabletPosition() const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Judge>& type);

private:
    void CheckEmotion(int playerB) const;
    void SetNewTextPosition(const SceneObject& place) const;

    bool speshilCheckFailed_ = false;
};

} // namespace wenla
