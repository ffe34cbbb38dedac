/// A panel in which a face mask is mixed in a dish, one ingredient after another.
#pragma once

#include "engine/core/enums.h"
#include "engine/scene/component.h"

namespace wenla {

class Animator;
class Button;
class GameItemOnScroll;
class HintableSceneObject;
class WaitTaskWithParts;

WENLA_ENUM(recipePartNmae, avocado, honey, lemon, mix, coloring)

/// One step. Its kind's number is also its place in the recipe, and among the task's parts.
struct RecipePart {
    recipePartNmae partNmae = recipePartNmae::avocado;
    /// Unlocked when the step starts.
    std::vector<Ref<GameItemOnScroll>> gameItems;
    /// Set on the dish when the step is done.
    std::string animTrigger = "NextState";
    Event<> OnPartStart;
    Event<> OnPartEnd;

    static void Describe(TypeTable<RecipePart>& type);
};

/// Its own animator has the parameter "IsOpen". It and the dish's both have an `AnimationCallBackHandler`.
class RecipeMaskPanel : public Component {
public:
    std::vector<RecipePart> recipeParts;
    /// Its collider is the dish.
    Ref<WaitTaskWithParts> myCure;
    Ref<Animator> dishAnimator;
    Ref<Button> closeButton;
    /// The recipe ends with the mixing, and not `timeEnd` seconds later.
    bool mixIsLast = false;
    float timeEnd = 3;

    int currentItem = 0;

    /// Keeps the step, and its hint, for the next opening.
    void Close();
    /// A tool of that step has moved.
    void CheckPosition(int numberItem);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<RecipeMaskPanel>& type);

protected:
    bool IsDishPressed() const;
    void AllowClosing(bool allowed) const;
    /// Sets the trigger, and calls back when the animation that it starts has ended.
    void AnimateDish(const std::string& trigger, Callback<> then) const;
    /// Keeps the tool in hand out of sight for that animation, and then counts the step as done.
    void AddIngredient(const std::string& trigger, Callback<> then);
    void HintAtDish() const;
    void EndAndClose();

private:
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void StartPart(int index);
    void CompletePart(int index);
    void MixPart(const RecipePart& step);
    void RecipeFinish();
    Routine EndLater();

    Ref<HintableSceneObject> lastHint_;
    TaskHandle cor_;
    bool needFingerPress_ = false;
};

/// After three ingredients, a press on the dish plays its "Mix" animation, which ends the recipe.
class RecipeMaskPanel1 final : public RecipeMaskPanel {
public:
    /// For content: ends a step without starting the next.
    void OnPartComplete(int partNumber);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<RecipeMaskPanel1>& type);

private:
    void OnUpdate() override;
    void LastPart();

    bool mixed_ = false;
};

} // namespace wenla
