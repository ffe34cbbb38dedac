/*
 * Turns the words of a script's condition into a test that can be run again on each frame. The
 * constructor takes an optional `not` and a kind, then the builder for that kind reads the
 * remaining words once and returns a closure over them. Running the closure gives an Outcome whose
 * wording is made only on demand. Expect runs the test once and Await once per frame; both apply
 * the negation themselves, so `holds` is the answer before any `not`.
 */
#include "hosts/drive/condition.h"

#include "engine/assets/assets.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/scene/scene_cover.h"
#include "engine/scene/world.h"
#include "hosts/drive/comparison.h"
#include "hosts/drive/drive_error.h"
#include "hosts/drive/driven_game.h"
#include "hosts/drive/reports.h"
#include "hosts/drive/target.h"

namespace wenla {
namespace {

using Outcome = Condition::Outcome;
using Test = Condition::Test;

Outcome Compare(const std::string& what, const Value& actual, const Comparison& wanted) {
    return {wanted.Accepts(actual), [=] { return Format("{} is {}", what, actual.ToJson()); }};
}

Test SceneTest(DrivenGame& game, Arguments& arguments) {
    const std::string scene = arguments.Take("a scene's address");
    game.EnsureLaunched();
    return [scene]() -> Outcome {
        const bool covered = IsSceneCovered();
        const std::optional<std::string> id = Assets::Store().IdOf(scene);
        // Ids are compared, not addresses. That `id` exists is checked first, since two unknown
        // addresses would both give no id and so compare equal. A scene still behind its cover
        // does not count as reached.
        return {id && id == Assets::Store().IdOf(World::SceneName()) && !covered, [=] {
                    return Format("the scene is '{}'{}{}", World::SceneName(),
                                  covered ? ", behind its cover" : "",
                                  id ? "" : Format(", and none has the address '{}'", scene));
                }};
    };
}

Test VisibleTest(DrivenGame& game, Arguments& arguments) {
    const Target target(arguments.Take("a target"));
    game.EnsureLaunched();
    return [target]() -> Outcome {
        const bool visible = target.IsVisible();
        // Both wordings are needed: a negated condition fails just when the target is visible.
        return {visible, [=] { return visible ? target.Text() + " is visible" : target.WhyNotVisible(); }};
    };
}

Test SettingTest(Arguments& arguments) {
    const std::string key = arguments.Take("a key");
    // The setting is looked up anew on each run, and nothing here launches the game, so a script
    // can ask before the launch.
    return [key, wanted = Comparison(arguments)] {
        return Compare(key, ReportSetting(Device::Settings().Find(key)), wanted);
    };
}

/// An object that is not there yet is no error, since a script may be waiting for it.
Test ObjectTest(DrivenGame& game, Target target, std::function<Outcome(SceneObject&)> test) {
    game.EnsureLaunched();
    return [target = std::move(target), test = std::move(test)]() -> Outcome {
        // A missing object gives false before the negation, so `not text` and `not field` hold
        // while their object is absent.
        return target.Exists() ? test(target.FindObject())
                               : Outcome{false, [=] { return target.WhyNotVisible(); }};
    };
}

Test FieldTest(DrivenGame& game, Arguments& arguments) {
    const Target target(arguments.Take("a target"));
    const std::string field = arguments.Take("TYPE.FIELD");
    return ObjectTest(game, target, [field, wanted = Comparison(arguments)](SceneObject& object) {
        return Compare(field, ReportField(object, field), wanted);
    });
}

Test TextTest(DrivenGame& game, Arguments& arguments) {
    const Target target(arguments.Take("a target"));
    return ObjectTest(game, target, [wanted = Comparison(arguments)](SceneObject& object) {
        return Compare("its text", ReportText(object), wanted);
    });
}

Test DeviceTest(DrivenGame& game, Arguments& arguments) {
    const std::string key = arguments.Take("a member of what `device` answers");
    return [&game, key, wanted = Comparison(arguments)] {
        return Compare(key, Descend(ReportDevice(game), Split(key, '.'), 0), wanted);
    };
}

// `movesOn` is false for a negated condition, which asks Holds in place of Match. The closure
// keeps a reference to the game's log, so it must not outlive the game.
Test LogTest(DrivenGame& game, Arguments& arguments, bool movesOn) {
    const std::string text = arguments.TakeRest("a text");
    game.EnsureLaunched();
    return [&log = game.GetLog(), text, movesOn]() -> Outcome {
        const bool found = movesOn ? log.Match(text) : log.Holds(text);
        return {found, [=] {
                    return Format("{} line of the log since the last match has '{}'", found ? "a" : "no",
                                  text);
                }};
    };
}

} // namespace

bool IsSceneCovered() {
    for (const Ref<SceneCover>& cover : World::FindAll<SceneCover>(Search::IncludeInactive)) {
        if (cover->IsCovering()) {
            return true;
        }
    }
    return false;
}

// Members are initialised before the body runs, so `not` is taken ahead of the kind and `negated_`
// is ready for LogTest.
Condition::Condition(DrivenGame& game, Arguments& arguments) : negated_(arguments.TakeIf("not")) {
    const std::string kind = arguments.Take("a condition");
    if (kind == "scene") {
        test_ = SceneTest(game, arguments);
    } else if (kind == "visible") {
        test_ = VisibleTest(game, arguments);
    } else if (kind == "setting") {
        test_ = SettingTest(arguments);
    } else if (kind == "field") {
        test_ = FieldTest(game, arguments);
    } else if (kind == "text") {
        test_ = TextTest(game, arguments);
    } else if (kind == "device") {
        test_ = DeviceTest(game, arguments);
    } else if (kind == "log") {
        test_ = LogTest(game, arguments, !negated_);
    } else {
        throw UsageError(Format(
            "'{}' is no condition; there are scene, visible, setting, field, text, device and log", kind));
    }
    arguments.ExpectEnd();
}

void Condition::Expect() const {
    if (const Outcome outcome = test_(); outcome.holds == negated_) {
        throw DriveError("{}", outcome.finding());
    }
}

double Condition::Await(double patience, const std::function<void()>& runFrame) const {
    for (int frames = 0;; ++frames) {
        // The test runs before the frame, so a condition that holds already costs none and returns
        // 0. A patience of 0.5 allows 30 frames, hence up to 31 tests, and success after 15 frames
        // returns 0.25.
        const Outcome outcome = test_();
        if (outcome.holds != negated_) {
            return static_cast<double>(frames) / DrivenGame::kFramesPerSecond;
        }
        if (frames >= DrivenGame::FramesIn(patience)) {
            throw DriveError("after {} s, {}", patience, outcome.finding());
        }
        runFrame();
    }
}

// Call this before constructing a Condition from the same arguments, as the constructor takes all
// that is left and would meet `within` as part of the condition.
double Condition::TakePatience(Arguments& arguments) {
    std::optional<Arguments> limit = arguments.TakeEnding("within");
    return limit ? limit->TakeSeconds() : kDefaultPatience;
}

} // namespace wenla
