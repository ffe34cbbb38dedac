/// Plays a state machine, or a single clip, on its object and that object's children.
#pragma once

#include "engine/scene/component.h"

#include <initializer_list>
#include <memory>

namespace wenla {

class MotionClip;
class StateMachine;

/// Changes take effect at the next animator update, and may be made while it is inactive. Disabling it
/// freezes it; deactivating its object takes it back to its first state and its parameters' first values.
class Animator final : public Component {
public:
    /// One or the other.
    Ref<StateMachine> machine;
    Ref<MotionClip> clip;
    /// 0 holds the pose, while states can still change.
    float speed = 1;
    /// Runs whatever the time scale is.
    bool realTime = false;
    /// Seconds into its first state at which it starts, so that neighbours do not move in step.
    float startAt = 0;

    Animator();
    ~Animator() override;

    // A parameter that the machine does not have is ignored, and reads as 0.
    /// Stays set until a transition uses it up.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    /// That state from its start, with no fade. An unknown name is logged as an error.
    void Play(const std::string& state);
    bool HasState(std::string_view state) const;

    const std::string& StateName() const;
    /// The length of the current state's clip, before any speed.
    float StateSeconds() const;
    float StateSpeed() const;
    /// 1 at the end of the state's first pass; it goes on rising after that, looping or not.
    float NormalizedTime() const;

    /// For the `Validate` of a component that drives it: reports the names that the machine lacks.
    void ExpectParameters(ContentCheck& check, std::initializer_list<std::string_view> names) const;
    void ExpectStates(ContentCheck& check, std::initializer_list<std::string_view> names) const;

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Animator>& type);

    /// For the engine's frame.
    static void UpdateAll();

private:
    class Playback;

    void OnEnabled() override;
    void OnDisabled() override;
    Playback& Current() const;
    void SetBoolTrue(const std::string& name) { SetBool(name, true); }
    void SetBoolFalse(const std::string& name) { SetBool(name, false); }

    mutable std::unique_ptr<Playback> playback_;
};

void RegisterAnimationTypes(TypeRegistry& types);

} // namespace wenla
