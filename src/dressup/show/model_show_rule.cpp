/*
 * Keeps the built-in table of show rules and finds a rule by its type. Each dispatcher copies the
 * table into its own list, and lookups search that copy.
 */
#include "dressup/show/model_show_rule.h"

#include <algorithm>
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

void ModelShowRuleDispatcher::Init() {
    // A list that already has rules is left alone, so a repeated call adds no duplicates and keeps
    // pointers from GetRule valid.
    if (rules.empty()) {
        rules.assign(kRules.begin(), kRules.end());
    }
}

const ModelShowRule* ModelShowRuleDispatcher::GetRule(ModelShowRuleType ruleType) const {
    const auto found = std::find_if(rules.begin(), rules.end(),
                                    [&](const ModelShowRule& rule) { return rule.ruleType == ruleType; });
    // Points into the list itself, so it holds only as long as the dispatcher lives and its list
    // does not change.
    return found == rules.end() ? nullptr : &*found;
}

} // namespace wenla
