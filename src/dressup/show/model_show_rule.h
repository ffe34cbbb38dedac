/// The rules that a model show can be played under. The story's competitions fix parts of the result.
#pragma once

#include "engine/core/enums.h"

#include <optional>
#include <vector>

namespace wenla {

WENLA_ENUM(ModelShowRuleType, Default, FirstCompetition, SecondCompetition, BadEnemy)

struct ModelShowRule {
    enum class Result { MustLose = -1, ByScore = 0, MustWin = 1 };

    ModelShowRuleType ruleType = ModelShowRuleType::Default;
    /// The quest is the tutorial's scripted one.
    bool questIsFake = false;
    bool enemyScaryItems = false;
    Result playerResult = Result::ByScore;
    /// None leaves the stars to the style levels.
    std::optional<int> starOverride = {};
    /// Its tower leads straight to the show, not home to dress first.
    bool skipDressUp = false;
    /// The room refuses to send the last show's outfit again.
    bool checkSameItems = false;
    /// The end offers no doubled reward.
    bool hideClamx2 = false;
    /// The boost is offered.
    bool needInstaStar = true;
};

/// The story keeps one for the whole run, and each show one for its scene.
class ModelShowRuleDispatcher {
public:
    /// Never changed once filled.
    std::vector<ModelShowRule> rules;

    ModelShowRuleDispatcher() { Init(); }
    /// Fills an empty list with the built-in rules, in the order of their types.
    void Init();
    /// The first rule of that type; none when there is none.
    const ModelShowRule* GetRule(ModelShowRuleType ruleType) const;
};

} // namespace wenla
