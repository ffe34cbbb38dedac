/// What an animator can show, and what takes it from one state to the next.
#pragma once

#include "engine/animation/motion_clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/lists.h"

namespace wenla {

class StateMachine final : public Asset {
public:
    /// Booleans, integers and floats are all kept as numbers.
    struct Parameter {
        std::string name;
        bool isTrigger = false;
        float initial = 0;
    };

    struct Condition {
        int parameter = 0;
        /// One of '=', '!', '<' and '>'.
        char comparison = '!';
        float value = 0;

        bool Holds(const std::vector<float>& values) const;
    };

    struct Transition {
        std::vector<Condition> conditions;
        int target = 0;
        /// The normalised time that the state must have reached.
        float after = 0;
        float fadeSeconds = 0;
    };

    /// One of the clips that a state mixes, and the parameter values at which it shows alone.
    struct Pose {
        Vec2 at;
        Ref<MotionClip> clip;

        static void Describe(TypeTable<Pose>& type);
    };

    class State {
    public:
        /// A plain state has one, and a state without a clip none.
        std::vector<Pose> poses;
        /// The one or two parameters that mix its poses.
        std::vector<int> blendParameters;
        /// The parameter that sets its normalised time, in place of the clock; or -1.
        int scrubParameter = -1;
        float speed = 1;
        /// Tried in order at the start of a frame.
        std::vector<Transition> transitions;
        /// Taken once the last pose has been shown.
        std::optional<Transition> next;
        std::vector<Hold<StateBehaviour>> behaviours;

        /// Of its longest clip.
        float Seconds() const;
        /// For each pose; they add up to 1.
        std::vector<float> Weights(const std::vector<float>& values) const;

        static void Describe(TypeTable<State>& type);

    private:
        friend class StateMachine;

        // As written; they name things that are known only once the whole machine is read.
        Ref<MotionClip> clip_;
        Value blend_;
        Value scrub_;
        Value when_;
        Value then_;
        Value behaviours_;
    };

    /// The default for its transitions.
    float fade = 0;
    /// Fields that a state does not animate stay as the last state left them.
    bool keepPose = false;

    /// A machine with that one state.
    static Ref<StateMachine> Playing(Ref<MotionClip> clip);

    const std::vector<Parameter>& Parameters() const { return parameters_; }
    /// Those that lead out of every state, tried before its own.
    const std::vector<Transition>& AnyStateTransitions() const { return anyTransitions_; }
    /// An animator starts in the first.
    const State& StateAt(int index) const { return states_.begin()[index].second; }
    const std::string& StateName(int index) const { return states_.begin()[index].first; }
    /// These two give -1 for an unknown name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

    void ValidateOn(SceneObject& root, ContentCheck& check) const;
    void OnLoaded() override;
    static void Describe(TypeTable<StateMachine>& type);

private:
    void Link(State& state) const;
    std::vector<Transition> ReadTransitions(const Value& map) const;
    Transition ReadTransition(const Value& written) const;
    Condition ReadCondition(std::string_view text, const Value& place) const;
    int ParameterNamed(std::string_view name, const Value& place) const;

    Value writtenParameters_ = Value::Map();
    Value writtenAny_;
    OrderedMap<std::string, State> states_;
    std::vector<Parameter> parameters_;
    std::vector<Transition> anyTransitions_;
};

} // namespace wenla
