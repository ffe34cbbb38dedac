#include "dressup/show/model_show_rule.h"

#include <array>

namespace wenla {

namespace {

using Result = ModelShowRule::Result;

/// In the order of their types.
constexpr std::array kRules = {
    ModelShowRule{.ruleType = ModelShowRuleType::Default, .checkSameItems = true},
    ModelShowRule{.ruleType = ModelShowRuleType::FirstCompetition,
                  .questIsFake = true,
                  .playerResult = Result::MustLose,
                  .starOverride = 1,
                  .skipDressUp = true,
                  .hideClamx2 = true,
                  .needInstaStar = false},
    ModelShowRule{.ruleType = ModelShowRuleType::SecondCompetition,
                  .questIsFake = true,
                  .enemyScaryItems = true,
                  .playerResult = Result::MustWin,
                  .starOverride = 5},
    ModelShowRule{.ruleType = ModelShowRuleType::BadEnemy, .enemyScaryItems = true}};

} // namespace

const ModelShowRule& ModelShowRuleDispatcher::GetRule(ModelShowRuleType type) {
    return kRules.at(static_cast<std::size_t>(type));
}

} // namespace wenla
