/// Moves a mouth by the loudness of the voice that its object's emitter plays.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class SoundClip;
class SoundEmitter;

class Lipsync final : public Component {
public:
    /// Levels measured in a second of sound.
    static constexpr int quality = 500;
    /// For drawing the measured levels while tuning a voice.
    static constexpr int debugLineWidth = 5;

    /// The first that starts.
    static inline Ref<Lipsync> inst;

    /// Set these to start the clip, or to measure a new one, on the next frame.
    bool play = false;
    bool newSound = false;
    /// Gets the mouth's shape as "NumberSmileX" and "NumberSmileY". May be none.
    Ref<Animator> lips;
    bool smile = false;
    float speed = 10;

    /// Speaks that clip from the next frame on.
    void Say(SoundClip& clip);
    void LoadSong();
    void SmoothLips(char letter);
    void AutoSetVolume() const;
    void SetLipsAnim(Ref<Animator> animator) { lips = std::move(animator); }
    Vec2 Mouth() const { return mouth_; }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Lipsync>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    /// None beyond the end of what was measured.
    std::optional<char> LetterAt(int bucket) const;

    Ref<SoundEmitter> myAudio_;
    /// Samples in a bucket; 0 until a clip is measured.
    int sampleCount_ = 0;
    std::vector<float> waveFormArray_;
    float avg_ = 0;
    /// Seconds since the clip was last started.
    float timer_ = 0;
    Vec2 mouth_;
};

/// Hands the animator of a pair of lips to the voice on the object of the scene's bone registry.
class OnLips final : public Component {
public:
    int type = 0;

    static void Describe(TypeTable<OnLips>& table);

private:
    void OnStart() override;
};

} // namespace wenla
