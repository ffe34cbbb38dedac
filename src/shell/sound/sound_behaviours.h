/// Small components that let animations, buttons, particles and scenes make sound without code.
#pragma once

#include "engine/assets/address.h"
#include "engine/scene/component.h"

namespace wenla {

class ParticleEffect;
class SoundClip;
class SoundEmitter;

/// One clip and one source, for an animation's events.
class AnimationSound final : public Component {
public:
    Ref<SoundClip> clip;
    Ref<SoundEmitter> soundSource;

    void PlaySoundClip();
    void PlaySoundSource();
    void StopSoundSource();

    static void Describe(TypeTable<AnimationSound>& type);
};

/// Several sources by number, for an animation's events.
class AnimationSoundsHelper final : public Component {
public:
    std::vector<Ref<SoundEmitter>> soundSource;

    void PlaySound(int soundNumber);
    void StopSound(int soundNumber);

    static void Describe(TypeTable<AnimationSoundsHelper>& type);
};

/// A clip that is loaded only when a button's event asks for it.
class BtnSound final : public Component {
public:
    Address<SoundClip> clipRef;

    void PlaySound();

    static void Describe(TypeTable<BtnSound>& type);
};

/// Sounds whenever the button of its object is clicked.
class ButtonClicker final : public Component {
public:
    Ref<SoundClip> clickSound;

    void Click();

    static void Describe(TypeTable<ButtonClicker>& type);

private:
    void OnStart() override;
};

/// Changes to a scene's music.
class MusicStarter final : public Component {
public:
    Address<SoundClip> clip;
    bool playOnStart = true;

    static void Describe(TypeTable<MusicStarter>& type);

private:
    void OnStart() override;
};

/// Sounds when it starts, and if asked, each time that it is enabled.
class SoundCall final : public Component {
public:
    Ref<SoundEmitter> onStartSound;
    bool playOnEnable = false;

    static void Describe(TypeTable<SoundCall>& type);

private:
    void OnEnabled() override;
    void OnStart() override;
};

/// Sounds each time that a particle effect begins.
class SoundParticle final : public Component {
public:
    Ref<SoundEmitter> soundToPlay;
    /// That of its own object when not set.
    Ref<ParticleEffect> myParticles;

    static void Describe(TypeTable<SoundParticle>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPlay();

    bool waitingForPlay_ = true;
};

} // namespace wenla
