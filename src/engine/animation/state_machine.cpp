/*
 * Turns a machine's written form into one that can be played, and answers questions about its
 * states. `OnLoaded` reads the parameters first, then the transitions and states that refer to
 * them, and replaces each name with an index so that playing needs no search. A mistake throws
 * with the place where it was written. Weights, lengths and conditions are worked out from the
 * parameter values that the caller passes in, so one machine can serve many animators.
 */
#include "engine/animation/state_machine.h"

#include "engine/assets/assets.h"
#include "engine/core/format.h"
#include "engine/core/text_tools.h"
#include "engine/types/type_table.h"

#include <numeric>

namespace wenla {
namespace {

using Pose = StateMachine::Pose;

/// Null, one thing, or a list of them.
std::vector<Value> OneOrMany(const Value& value) {
    return value.IsList() ? value.Items() : value.IsNull() ? std::vector<Value>() : std::vector{value};
}

/// Between the two poses on either side of `x`.
std::vector<float> WeightsOnLine(const std::vector<Pose>& poses, float x) {
    // Needs at least two poses in rising order, which `Link` makes sure of. With poses at 0, 1 and
    // 3, an `x` of 2 stops at the last pair and gives 0, 0.5 and 0.5. An `x` outside the range
    // uses the pair at that end.
    std::vector<float> weights(poses.size());
    size_t upper = 1;
    while (upper + 1 < poses.size() && poses[upper].at.x < x) {
        ++upper;
    }
    weights[upper] = InverseLerp(poses[upper - 1].at.x, poses[upper].at.x, x);
    weights[upper - 1] = 1 - weights[upper];
    return weights;
}

/// A pose counts for less the farther `point` has come from it towards any other.
std::vector<float> WeightsInPlane(const std::vector<Pose>& poses, Vec2 point) {
    // For poses at (0, 0), (1, 0) and (0, 1), the point (0.5, 0) gives 0.5, 0.5 and 0. The point
    // (0.5, 0.5) is halfway between every two, so each gets 0.5 at first and a third after the
    // division.
    std::vector<float> weights;
    for (const Pose& pose : poses) {
        float weight = 1;
        for (const Pose& other : poses) {
            // Poses at the same spot skip each other, since the distance between them would be a
            // division by 0.
            if (const Vec2 way = other.at - pose.at; way != Vec2{}) {
                weight = Min(weight, Clamp01(1 - Dot(point - pose.at, way) / way.SquaredLength()));
            }
        }
        weights.push_back(weight);
    }
    // For a finite point this is not 0: the nearest pose has at least 0.5, because the point is at
    // most halfway from it to any other.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    for (float& weight : weights) {
        weight /= total;
    }
    return weights;
}

} // namespace

bool StateMachine::Condition::Holds(const std::vector<float>& values) const {
    // `parameter` is used unchecked, so `values` must have one entry for each of the machine's
    // parameters, in their order.
    const float actual = values[parameter];
    switch (comparison) {
    case '=':
        // The match is exact: a parameter that creeps up to 1 does not meet "= 1" until it is 1.
        return actual == value;
    case '<':
        return actual < value;
    case '>':
        return actual > value;
    default:
        return actual != value;
    }
}

void StateMachine::Pose::Describe(TypeTable<Pose>& type) {
    type.Required("at", &Pose::at).Required("clip", &Pose::clip);
}

void StateMachine::State::Describe(TypeTable<State>& type) {
    type.Field("clip", &State::clip_)
        .Field("blend", &State::blend_)
        .Field("poses", &State::poses)
        .Field("scrub", &State::scrub_)
        .Field("speed", &State::speed)
        .Field("when", &State::when_)
        .Field("then", &State::then_)
        .Field("behaviours", &State::behaviours_);
}

// The longest clip counts even while its weight is 0, so the length does not change as the blend
// moves. Clips of 1 and 2 seconds make a state of 2.
float StateMachine::State::Seconds() const {
    float seconds = 0;
    for (const Pose& pose : poses) {
        seconds = Max(seconds, pose.clip->seconds);
    }
    return seconds;
}

// The weights are in the order of `poses`. `Link` allows no more than two parameters, so the
// default case is a state without a blend, whose single pose gets full weight.
std::vector<float> StateMachine::State::Weights(const std::vector<float>& values) const {
    switch (blendParameters.size()) {
    case 1:
        return WeightsOnLine(poses, values[blendParameters[0]]);
    case 2:
        return WeightsInPlane(poses, {values[blendParameters[0]], values[blendParameters[1]]});
    default:
        return std::vector<float>(poses.size(), 1);
    }
}

void StateMachine::Describe(TypeTable<StateMachine>& type) {
    type.Field("parameters", &StateMachine::writtenParameters_)
        .Required("states", &StateMachine::states_)
        .Field("any", &StateMachine::writtenAny_)
        .Field("fade", &StateMachine::fade)
        .Field("keepPose", &StateMachine::keepPose);
}

Ref<StateMachine> StateMachine::Playing(Ref<MotionClip> clip) {
    const Ref<StateMachine> machine = Assets::Create<StateMachine>();
    // The pose is filled in directly, as `OnLoaded` does not run here to make it from `clip_`. The
    // state takes the clip's name, and there are no parameters or transitions.
    machine->states_[clip->Name()].poses = {{{}, clip}};
    return machine;
}

// The index follows the order of `states_`, and playback starts at index 0, so the first state is
// the one an animator begins in.
int StateMachine::FindState(std::string_view name) const {
    for (int index = 0; index < states_.Count(); ++index) {
        if (StateName(index) == name) {
            return index;
        }
    }
    return -1;
}

int StateMachine::FindParameter(std::string_view name) const {
    for (int index = 0; index < Count(parameters_); ++index) {
        if (parameters_[index].name == name) {
            return index;
        }
    }
    return -1;
}

void StateMachine::ValidateOn(SceneObject& root, ContentCheck& check) const {
    for (const auto& [name, state] : states_) {
        // Poses are enough, since `Link` has made one of a state's single clip.
        for (const Pose& pose : state.poses) {
            pose.clip->ValidateOn(root, check);
        }
    }
}

void StateMachine::OnLoaded() {
    if (states_.Count() == 0) {
        throw ContentError(WrittenAt(), "a state machine needs at least one state");
    }
    for (const auto& [name, value] : writtenParameters_.Members()) {
        // The only text allowed is "trigger", so a misspelling is caught here and not taken for
        // some other kind.
        if (value.IsText() && value.AsText() != "trigger") {
            value.Fail(Format("the parameter '{}' must be 'trigger', true, false or a number", name));
        }
        // A trigger starts at 0, a number as written, and true or false as 1 or 0. All are kept as
        // floats, which lets one kind of condition test them all.
        const float initial = value.IsText()     ? 0
                              : value.IsNumber() ? value.AsFloat()
                              : value.AsBool()   ? 1
                                                 : 0;
        parameters_.push_back({name, value.IsText(), initial});
    }
    // Conditions look parameters up, so those must be complete by now. The states already have
    // their names, so a transition may lead to one that is linked later.
    anyTransitions_ = ReadTransitions(writtenAny_);
    for (auto& [name, state] : states_) {
        Link(state);
    }
}

void StateMachine::Link(State& state) const {
    // Reports at the blend if there is one, and otherwise at the machine as a whole.
    const auto expect = [&](bool holds, std::string_view rule) {
        if (!holds) {
            throw ContentError(state.blend_.IsNull() ? WrittenAt() : state.blend_.WrittenAt(), rule);
        }
    };
    for (const Value& name : OneOrMany(state.blend_)) {
        state.blendParameters.push_back(ParameterNamed(name.AsText(), name));
    }
    const size_t axes = state.blendParameters.size();
    // At speed 0 the state would never reach its end, and whatever waits for that would not
    // happen.
    expect(state.speed > 0, "a state's speed must be above 0");
    // Must come before `clip` is made into a pose below: until then, `poses` has only what content
    // wrote, and a state without a blend may write none.
    expect(axes == 0 ? state.poses.empty() : axes <= 2 && state.poses.size() >= 2 && !state.clip_,
           "a state has either a 'clip', or a 'blend' of one or two parameters with two or more 'poses'");
    // Only a blend on one parameter needs an order, as `WeightsOnLine` looks for the pair around
    // the value. Two poses at the same place are refused too, since there would be no distance
    // between them to divide.
    for (size_t index = 1; axes == 1 && index < state.poses.size(); ++index) {
        expect(state.poses[index - 1].at.x < state.poses[index].at.x,
               "the poses of a blend must be in rising order");
    }
    // From here on, a single clip is a blend of one, and playback needs no separate case for it.
    if (state.clip_) {
        state.poses = {{{}, state.clip_}};
    }
    if (!state.scrub_.IsNull()) {
        state.scrubParameter = ParameterNamed(state.scrub_.AsText(), state.scrub_);
    }

    state.transitions = ReadTransitions(state.when_);
    // `then` gets no conditions. Playback follows it once the state has run its first pass.
    if (!state.then_.IsNull()) {
        state.next = ReadTransition(state.then_);
    }
    for (const Value& name : OneOrMany(state.behaviours_)) {
        const TypeInfo& type = TypeNamed(name.AsText(), name);
        // A type that cannot be created gives an empty hold, so the cast yields null and it is
        // reported like a type of the wrong kind. `made` keeps the new object until the state's
        // own list holds it.
        const Hold<Object> made = type.create ? type.create() : Hold<Object>();
        auto* behaviour = dynamic_cast<StateBehaviour*>(made.Get());
        if (!behaviour) {
            name.Fail(Format("{} is not a state behaviour", type.name));
        }
        state.behaviours.emplace_back(*behaviour);
    }
}

// Each key is a set of conditions and its value says where to go. "grounded and speed>2" becomes
// two conditions that must both hold, while separate entries are alternatives, tried in order. The
// spaces around "and" are needed, so a parameter called "land" stays whole.
std::vector<StateMachine::Transition> StateMachine::ReadTransitions(const Value& map) const {
    std::vector<Transition> transitions;
    if (map.IsNull()) {
        return transitions;
    }
    for (const auto& [conditions, written] : map.Members()) {
        Transition& transition = transitions.emplace_back(ReadTransition(written));
        for (const std::string& condition : Split(ReplaceAll(conditions, " and ", "&"), '&')) {
            transition.conditions.push_back(ReadCondition(Trim(condition), written));
        }
    }
    return transitions;
}

StateMachine::Transition StateMachine::ReadTransition(const Value& written) const {
    const Value& target = written.IsMap() ? written.At("to") : written;
    // Just a state's name gives a transition with no wait and the machine's own fade. The map form
    // starts from the same values and replaces those that it mentions.
    Transition transition{{}, FindState(target.AsText()), 0, fade};
    if (transition.target < 0) {
        target.Fail(Format("unknown state '{}'", target.AsText()));
    }
    if (!written.IsMap()) {
        return transition;
    }
    for (const auto& [key, value] : written.Members()) {
        if (key == "after") {
            // Counted in passes, not seconds, as it is compared with `NormalizedTime`: 0.5 in a
            // 3-second state is 1.5 seconds of its clip.
            transition.after = value.AsFloat();
        } else if (key == "fade") {
            transition.fadeSeconds = value.AsFloat();
        } else if (key != "to") {
            // An unknown key is an error, so that a misspelled 'after' or 'fade' does not quietly
            // leave the default.
            value.Fail(Format("a transition has 'to', 'after' and 'fade', but no '{}'", key));
        }
    }
    return transition;
}

// "not armed" becomes armed = 0, "armed" alone becomes armed != 0, and "speed>2" is kept as it
// stands.
StateMachine::Condition StateMachine::ReadCondition(std::string_view text, const Value& place) const {
    constexpr std::string_view kNot = "not ";
    if (text.starts_with(kNot)) {
        // Everything after "not " is taken as the name, so it cannot be put in front of a
        // comparison.
        return {ParameterNamed(Trim(text.substr(kNot.size())), place), '=', 0};
    }
    const size_t sign = text.find_first_of("=!<>");
    if (sign == std::string_view::npos) {
        return {ParameterNamed(text, place), '!', 0};
    }
    // "!=" is the one sign of two characters, so the number starts one place later. Only its '!'
    // is stored, which `Holds` treats as not equal.
    const std::optional<double> value =
        ParseNumber(text.substr(sign + (text.substr(sign).starts_with("!=") ? 2 : 1)));
    if (!value) {
        place.Fail(Format("'{}' is not a parameter compared with a number by =, !=, < or >", text));
    }
    return {ParameterNamed(Trim(text.substr(0, sign)), place), text[sign], static_cast<float>(*value)};
}

// The failure must not return: -1 stored in a condition would later be used as an index into the
// values.
int StateMachine::ParameterNamed(std::string_view name, const Value& place) const {
    const int index = FindParameter(name);
    if (index < 0) {
        place.Fail(Format("unknown parameter '{}'", name));
    }
    return index;
}

} // namespace wenla
