/// One voice of the sound service's pool.
#pragma once

#include "engine/scene/component.h"
#include "frame/sound/sound_item.h"
#include "frame/sound/sound_settings.h"

namespace wenla {

class SoundEmitter;

class SoundSource final : public Component {
public:
    Ref<SoundEmitter> audioSource;

    void SetSoundSettings(ISoundSettings& soundSettings) { soundSettings_ = soundSettings; }
    /// `callback` is the pool's, and comes when the sound ends or is stopped. `externalCallback` is only
    /// kept.
    void InitAndPlay(SoundItem sndItem, wenla::SoundType sndType, std::string tag, bool isLoop,
                     Callback<SoundSource&> callback, Callback<> externalCallback);
    void Stop();
    /// Fades out and falls silent without telling the pool, so a looping source stays taken.
    void StopSmoothly(float time, Callback<> callback = {});

    /// As a share of the sound's configured volume.
    float CurrentVolume() const;
    void ChangeVolume(float newVolume);
    void ChangeVolumeSmoothly(float newVolume, float time, Callback<> callback = {});

    const std::string& Id() const { return sndItem_.Id; }
    const std::string& SoundTag() const { return sndTag_; }
    wenla::SoundType SoundType() const { return sndType_; }
    const Callback<>& ExternalCallback() const { return externalCallback_; }

    static void Describe(TypeTable<SoundSource>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnSwitchChanged();
    void FollowSwitches();
    Routine WatchForEnd();

    Callback<SoundSource&> callback_;
    Callback<> externalCallback_;
    std::string sndTag_;
    wenla::SoundType sndType_ = wenla::SoundType::Sfx;
    SoundItem sndItem_;
    Ref<ISoundSettings> soundSettings_;
};

} // namespace wenla
