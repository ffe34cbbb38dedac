/*
 * Plays one judge's turn: she is set on her side, marks the extra quest if it is hers, and answers
 * the levels with a face. PrepareJudge comes first and clears imSpecial, so a caller that wants
 * the special part sets it afterwards. SpecialPart leaves its verdict in imSpecial and
 * speshilCheckFailed_, which CheckEmotion reads when ShowScore brings the player's level, so it
 * has to run before the scores. Each change of face also moves the tablet to that face's place.
 */
#include "dressup/show/stage/judge.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "engine/ui/graphics/ui_text.h"
#include "frame/util/list_extensions.h"
#include "shell/sound/sfx.h"
#include "shell/util/set_all_active.h"

#include <algorithm>
#include <array>

namespace wenla {
namespace {

using Face = JudgeEmotion::emotionState;

/// For the levels from 1 up.
constexpr std::array kFaces = {Face::cry, Face::cry, Face::angry, Face::smile, Face::funny};

constexpr float kYesScale = 1.5f;
constexpr float kYesSeconds = 0.5f;
constexpr float kNoSeconds = 1;

// A second call undoes the first, since the horizontal scale is negated and not set.
void Mirror(SceneObject& object) {
    object.SetLocalScale(object.LocalScale() * Vec2{-1, 1});
}

} // namespace

void JudgeEmotion::Describe(TypeTable<JudgeEmotion>& type) {
    type.Field("emotion", &JudgeEmotion::emotion).Required("tabletTextPlace", &JudgeEmotion::tabletTextPlace);
}

void Judge::Describe(TypeTable<Judge>& type) {
    type.Required("myStyle", &Judge::myStyle)
        .Required("imgRight", &Judge::imgRight)
        .Required("emotionsRight", &Judge::emotionsRight)
        .Required("textParent", &Judge::textParent)
        .Required("playerScoreTxt", &Judge::playerScoreTxt)
        .Required("enemyScoreTxt", &Judge::enemyScoreTxt)
        .Required("playerScoreBlock", &Judge::playerScoreBlock)
        .Required("enemyScoreBlock", &Judge::enemyScoreBlock)
        .Required("buble", &Judge::buble)
        .Required("groupIcon", &Judge::groupIcon)
        .Required("yes", &Judge::yes)
        .Required("no", &Judge::no)
        .Required("smileSound", &Judge::smileSound)
        .Required("sadSound", &Judge::sadSound)
        .State("right", &Judge::right)
        .State("speshilCheckFailed", &Judge::speshilCheckFailed_);
}

void Judge::Validate(ContentCheck& check) const {
    playerScoreBlock->ExpectParameters(check, {"Show"});
    enemyScoreBlock->ExpectParameters(check, {"Show"});
    for (const Face face : kFaces) {
        check.Expect(std::any_of(emotionsRight.begin(), emotionsRight.end(),
                                 [&](const auto& drawn) { return drawn->emotion == face; }),
                     "a judge needs the face {}", face);
    }
}

void Judge::PrepareJudge(bool fromRight, Ref<Sprite> groupSprite) {
    imSpecial = false;
    right = fromRight;
    SetAllActive({yes, no, buble, textParent}, false);
    SetRightPosition(right);
    groupIcon->sprite = std::move(groupSprite);
}

void Judge::SetRightPosition(bool fromRight) const {
    if (!fromRight) {
        return;
    }
    Mirror(*imgRight);
}

// Meant to run once after PrepareJudge: a failed check clears imSpecial, so a second call would
// hide the bubble and forget the failure.
void Judge::SpecialPart(bool haveNeedSlot) {
    buble->SetActive(imSpecial);
    speshilCheckFailed_ = imSpecial && !haveNeedSlot;
    if (!imSpecial) {
        return;
    }
    // From here on imSpecial means that the check was passed. The failure has to be worked out
    // above, while the old value is still there.
    imSpecial = haveNeedSlot;
    SceneObject& mark = haveNeedSlot ? *yes : *no;
    mark.SetLocalScale({});
    mark.SetActive(true);
    if (haveNeedSlot) {
        Tweens::Scale(mark, kYesScale, kYesSeconds);
    } else {
        Tweens::Scale(mark, 1, kNoSeconds).WithEase(Ease::OutElastic);
    }
}

void Judge::ShowScore(int playerB, int enemyB) {
    // Only the player's level decides: with kNoScore both texts are emptied, whatever enemyB is,
    // and the face stays as it was.
    const bool wiped = playerB == kNoScore;
    playerScoreTxt->SetText(wiped ? "" : std::to_string(playerB));
    enemyScoreTxt->SetText(wiped ? "" : std::to_string(enemyB));
    if (!wiped) {
        CheckEmotion(playerB);
    }
}

void Judge::ShowScore(bool player) const {
    (player ? playerScoreBlock : enemyScoreBlock)->SetBool("Show", true);
}

void Judge::CheckEmotion(int playerB) const {
    // Levels below 1 count as 1, so 0 gives cry, 3 gives angry and 5 gives funny. From 6 up no
    // branch matches and she keeps her face.
    const auto level = static_cast<std::size_t>(Max(playerB, 1));
    if (speshilCheckFailed_) {
        SetJudgeEmotion(Face::cry);
    } else if (imSpecial) {
        SetJudgeEmotion(Face::smile);
    } else if (level <= kFaces.size()) {
        SetJudgeEmotion(kFaces[level - 1]);
    }
}

// A state that none of her faces has hides them all and leaves the tablet where it was.
void Judge::SetJudgeEmotion(Face state) const {
    for (const Ref<JudgeEmotion>& face : emotionsRight) {
        face->Owner().SetActive(face->emotion == state);
        if (face->emotion == state) {
            SetNewTextPosition(*face->tabletTextPlace);
        }
    }
}

void Judge::SetNewTextPosition(const SceneObject& place) const {
    textParent->SetPosition(place.Position());
    textParent->SetRotation(place.Rotation());
}

void Judge::PlaySound(bool goodScore) const {
    Sfx::Play(ListExtensions::GetRandomItem(goodScore ? smileSound : sadSound));
}

// The tablet stands where the last face put it, so set the face before asking.
Vec2 Judge::GetTabletPosition() const {
    textParent->SetActive(true);
    return textParent->Position();
}

} // namespace wenla
