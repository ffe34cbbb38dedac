/// Plays the frame's own sounds by id, and silences the whole game while anything holds the mute.
#pragma once

#include "engine/scene/component.h"
#include "frame/sound/sound_item.h"
#include "frame/sound/sound_settings.h"
#include "frame/webbridge/i_external_cmds_service.h"

#include <map>

namespace wenla {

class SoundSource;

/// The scenes' sounds are `SoundManager`'s. The two meet only in the listener's volume, which is set here.
class SoundService final : public Component {
public:
    /// An inactive template.
    Ref<SoundSource> soundSourcePrefab;

    void Construct(IExternalCmdsService& externalCmdsService) { externalCmdsService_ = externalCmdsService; }
    SoundSettings& Settings() const { return *soundSettings_; }

    /// `callback` comes when it ends or is stopped; for an id that cannot be played, never.
    void Play(std::string_view id, SoundType soundType, std::string soundTag = {}, bool isLoop = false,
              Callback<> callback = {});
    void PlayClick() { Play("ui-click", SoundType::Sfx); }

    void Stop(std::string_view id) { StopEach(WithId(id)); }
    /// Only the one that started first.
    void StopSoundsWithTag(std::string_view soundTag);
    void StopSoundTypeOf(SoundType soundType) { StopEach(OfType(soundType)); }
    void StopAll() { StopEach(activeSoundSources_); }

    bool IsPlaying(std::string_view id) const { return !WithId(id).empty(); }
    bool IsPlayingByTag(std::string_view soundTag) const { return !WithTag(soundTag).empty(); }
    bool IsPlayingByType(SoundType soundType) const { return !OfType(soundType).empty(); }

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<SoundService>& type);

private:
    using Sources = std::vector<Ref<SoundSource>>;
    /// The reasons for silence. `Switch` is the service's own, held while a type's switch is off.
    enum class Locker { Pause, Focus, Ads, PageFocus, Switch };

    void OnWake() override;
    void OnPauseChanged(bool paused) override { SetLocker(Locker::Pause, paused); }
    void OnFocusChanged(bool focused) override;
    void SoundStateChangedHandler(SoundType soundType, bool newState);
    void ExternalCmdRecievedHandler(ExternalRecieveCmdId cmdId, const std::string& data);
    void SetLocker(Locker locker, bool held, SoundType soundType = SoundType::Common);
    /// Silence the whole game at once, whatever the lockers say; the next locker change undoes them.
    static void Mute();
    static void Unmute();

    void AddSourceToPool();
    void OnSourceComplete(SoundSource& source);
    static void StopEach(Sources sources);
    Sources WithId(std::string_view id) const;
    Sources WithTag(std::string_view soundTag) const;
    Sources OfType(SoundType soundType) const;

    std::vector<SoundItem> soundItems_;
    Hold<SoundSettings> soundSettings_ = Make<SoundSettings>();
    /// In the order they were started.
    Sources activeSoundSources_;
    Sources soundSourcesPool_;
    Ref<IExternalCmdsService> externalCmdsService_;
    /// One list a type; only those of `Common` silence anything.
    std::map<SoundType, std::vector<Locker>> soundLockers_{
        {SoundType::Common, {}}, {SoundType::Music, {}}, {SoundType::Sfx, {}}, {SoundType::Voice, {}}};
};

} // namespace wenla
