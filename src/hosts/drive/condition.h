/// Something that `expect`, `until` and `rub` ask about the game.
#pragma once

#include "hosts/common/arguments.h"

#include <functional>

namespace wenla {

class DrivenGame;

class Condition {
public:
    static constexpr double kDefaultPatience = 60;

    struct Outcome {
        bool holds = false;
        /// Puts into words what was found. That can take a search, so it is left until a script fails.
        std::function<std::string()> finding;
    };
    using Test = std::function<Outcome()>;

    /// Reads all that is left of `arguments`.
    Condition(DrivenGame& game, Arguments& arguments);

    bool Holds() const { return test_().holds != negated_; }
    /// Throws, with what was found instead, unless it holds now.
    void Expect() const;
    /// Calls `runFrame` until it holds, and returns the seconds that took. Throws after `patience` seconds.
    double Await(double patience, const std::function<void()>& runFrame) const;

    /// Takes a closing "within SECONDS".
    static double TakePatience(Arguments& arguments);

private:
    bool negated_ = false;
    Test test_;
};

/// Whether the game's loading cover is up.
bool IsSceneCovered();

} // namespace wenla
