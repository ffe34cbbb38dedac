/*
 * Switches a character's parts by stage and emotion, slides her on and off the screen, and times
 * her mouth. LoadCharacter hides the parts of all stages and then loads the default one; LoadStage
 * and SetEmotion change the look from there, sharing currentStage_ and currentEmotion_.
 * ShowCharacter and HideCharacter both keep their movement in animationTween_, so that a caller
 * can finish it early or a new entrance can stop it. The object's place under its parent belongs
 * to these slides, so whoever places her moves the parent.
 */
#include "story/cutscenes/character.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "frame/util/tween_xts_vexa.h"
#include "shell/util/set_all_active.h"
#include "story/cutscenes/cut_scene_manager.h"

namespace wenla {

namespace {

constexpr float kSlideDistance = 10;
constexpr float kSlideSeconds = 0.8f;
constexpr float kFadeSeconds = 0.45f;
constexpr float kSecondsBeforeSound = 0.01f;
constexpr double kMouthChangesPerSecond = 7;

} // namespace

void Character::Emotion::Describe(TypeTable<Emotion>& type) {
    type.Required("name", &Emotion::name).Field("emotionItems", &Emotion::emotionItems);
}

void Character::Emotion::SetActive(bool active) const {
    SetAllActive(emotionItems, active);
}

const Character::Emotion* Character::Emotion::Find(const std::vector<Emotion>& emotions,
                                                   std::string_view name) {
    for (const Emotion& emotion : emotions) {
        if (emotion.name == name) {
            return &emotion;
        }
    }
    return nullptr;
}

void Character::Emotion::ShowOnly(const std::vector<Emotion>& emotions, const Emotion* shown) {
    for (const Emotion& emotion : emotions) {
        emotion.SetActive(false);
    }
    // Last, since emotions may share items.
    if (shown) {
        shown->SetActive(true);
    }
}

void Character::Stage::Describe(TypeTable<Stage>& type) {
    type.Required("name", &Stage::name)
        .Field("stageItems", &Stage::stageItems)
        .Field("emotions", &Stage::emotions);
}

void Character::Stage::LoadStage() const {
    SetAllActive(stageItems, true);
}

void Character::Stage::UnLoadStage() const {
    SetAllActive(stageItems, false);
    // With null nothing is shown again, so the stage leaves none of its emotions behind.
    Emotion::ShowOnly(emotions, nullptr);
}

void Character::Describe(TypeTable<Character>& type) {
    type.Required("CharacterName", &Character::CharacterName)
        .Field("isLeft", &Character::isLeft)
        .Required("stages", &Character::stages)
        .Field("defaultStage", &Character::defaultStage)
        .State("currentStage", &Character::currentStage_)
        .State("currentEmotion", &Character::currentEmotion_);
}

void Character::Validate(ContentCheck& check) const {
    check.Expect(Get<Collider>() != nullptr, "a character needs a collider, by which she is placed");
    check.Expect(defaultStage.empty() || FindStage(defaultStage), "there is no stage '{}'", defaultStage);
}

void Character::OnStart() {
    // A cue may have loaded a stage before the first start; loading the default here would undo
    // it.
    if (currentStage_.empty()) {
        LoadCharacter();
    }
}

const Character::Stage* Character::FindStage(std::string_view name) const {
    const auto all = CharacterStages();
    const auto found = all.find(name);
    return found == all.end() ? nullptr : found->second;
}

std::map<std::string, const Character::Stage*, std::less<>> Character::CharacterStages() const {
    std::map<std::string, const Stage*, std::less<>> byName;
    for (const Stage& stage : stages) {
        // Assignment lets a later stage of the same name replace an earlier one, and FindStage
        // follows from that.
        byName[stage.name] = &stage;
    }
    return byName;
}

bool Character::HasEmotion(std::string_view emotionName) const {
    for (const Stage& stage : stages) {
        if (Emotion::Find(stage.emotions, emotionName)) {
            return true;
        }
    }
    return false;
}

void Character::LoadCharacter() {
    if (defaultStage.empty()) {
        defaultStage = stages.at(0).name;
    }
    // Every stage is hidden, not just the current one, because parts may have been left active in
    // the content.
    for (const Stage& stage : stages) {
        stage.UnLoadStage();
    }
    LoadStage(defaultStage, "");
}

void Character::LoadStage(const std::string& stageName, const std::string& onLoadEmotion) {
    // The old stage is hidden before the new one is shown, so items that both of them list end up
    // active. Before any stage is loaded the name is empty.
    if (const Stage* shown = FindStage(currentStage_)) {
        shown->UnLoadStage();
    }
    // An unknown name falls back to the default stage.
    currentStage_ = FindStage(stageName) ? stageName : defaultStage;
    const Stage* stage = FindStage(currentStage_);
    if (!stage) {
        return;
    }
    stage->LoadStage();
    // A given emotion wins, then the one she already has, then the stage's first. With emotions
    // "calm" and "angry", no request and none held, she gets "calm".
    if (!onLoadEmotion.empty()) {
        currentEmotion_ = onLoadEmotion;
    } else if (currentEmotion_.empty() && !stage->emotions.empty()) {
        currentEmotion_ = stage->emotions.front().name;
    }
    SetEmotion(currentEmotion_);
}

void Character::SetEmotion(const std::string& emotionName) {
    if (const Stage* stage = FindStage(currentStage_)) {
        const Emotion* found = Emotion::Find(stage->emotions, emotionName);
        // LoadStage sets currentEmotion_ before it calls this, so it takes the second branch: the
        // stage's emotions were hidden on unloading, and only the wanted one needs switching on. A
        // real change has to hide the others first. The name is kept even if this stage lacks it,
        // so a later stage that has it can show it.
        if (emotionName != currentEmotion_) {
            Emotion::ShowOnly(stage->emotions, found);
        } else if (found) {
            found->SetActive(true);
        }
    }
    currentEmotion_ = emotionName;
}

void Character::SetTalking(bool talking) {
    talkingSince_ = talking ? std::optional(Time::Now()) : std::nullopt;
}

std::optional<int> Character::Syllable() const {
    if (!talkingSince_) {
        return {};
    }
    // Elapsed time is cut into sevenths of a second, and the even ones are syllables. After 0.2 s,
    // 1.4 becomes 1, which is odd: none. After 0.3 s, 2.1 becomes 2, which is syllable 1.
    const int change = static_cast<int>((Time::Now() - *talkingSince_) * kMouthChangesPerSecond);
    return change % 2 == 0 ? std::optional(change / 2) : std::nullopt;
}

Vec2 Character::GetOffset() const {
    const Rect box = Get<Collider>()->Bounds();
    const Vec2 pivot = Position();
    // Only differences between box and pivot are used, so it does not matter where she stands. A
    // pivot 3 from the outer side and 2 above the bottom gives {3, 2} on either side.
    return {isLeft ? pivot.x - box.min.x : box.max.x - pivot.x, pivot.y - box.min.y};
}

Vec2 Character::OffStage() const {
    return {isLeft ? -kSlideDistance : kSlideDistance, 0};
}

void Character::ShowCharacter(Callback<> onComplete, Callback<> soundNeed) {
    // She may still be sliding out, and would be switched off at the end of that.
    animationTween_.Kill();
    // Placed off the screen at once, since SlideIn waits a frame before it moves her.
    Owner().SetLocalPosition(OffStage());
    CutSceneManager::Instance->StartRoutine(SlideIn(std::move(onComplete), std::move(soundNeed)));
}

// Runs on the player, which outlives her.
Routine Character::SlideIn(Callback<> onComplete, Callback<> soundNeed) {
    const Ref<Character> self = this;
    co_await NextFrame();
    // She may be destroyed during the wait, and the lines below use her members.
    if (!self) {
        co_return;
    }
    Tweens::Timer(*this, kSecondsBeforeSound).OnComplete(soundNeed);
    // The fade runs beside the slide and ends sooner, at 0.45 s of 0.8 s. `onComplete` belongs to
    // the slide, so it is called when she has arrived.
    animationTween_ =
        Tweens::Sequence()
            .Then(
                Tweens::MoveLocal(Owner(), {}, kSlideSeconds).WithEase(Ease::OutQuint).OnComplete(onComplete))
            .With(TweenXtsVexa::DOChangeAlphas(Owner(), 0, 1, kFadeSeconds));
}

void Character::HideCharacter() {
    animationTween_ = Tweens::MoveLocal(Owner(), OffStage(), kSlideSeconds)
                          .WithEase(Ease::OutQuint)
                          .OnComplete(*this, [this] { Owner().SetActive(false); });
}

} // namespace wenla
