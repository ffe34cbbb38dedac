/*
 * Plays sounds by id on pooled sources, and decides whether the listener is heard. OnWake loads
 * the items and fills the pool. Play moves a source from the pool to the active list, and
 * OnSourceComplete moves it back, then calls the caller's callback. Setting changes, pause, focus
 * and page commands all go through SetLocker, which sets the listener's volume from the reasons
 * still held.
 */
#include "frame/sound/sound_service.h"

#include "engine/audio/sound.h"
#include "engine/device/device.h"
#include "engine/device/device_facts.h"
#include "engine/scene/world.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "frame/config/store_id.h"
#include "frame/sound/sound_source.h"

#include <algorithm>

namespace wenla {

namespace {

constexpr int kSourcesAtStart = 4;

// Takes the list by value and filters that copy, so the active list is untouched and its order is
// kept.
template <class Matches>
std::vector<Ref<SoundSource>> Where(std::vector<Ref<SoundSource>> sources, Matches matches) {
    std::erase_if(sources, [&](const Ref<SoundSource>& source) { return !matches(*source); });
    return sources;
}

} // namespace

void SoundService::Describe(TypeTable<SoundService>& type) {
    type.Required("soundSourcePrefab", &SoundService::soundSourcePrefab).Inject(&SoundService::Construct);
}

void SoundService::Validate(ContentCheck& check) const {
    // An empty prefab passes here, because Describe already marks the field as required.
    check.Expect(!soundSourcePrefab || !soundSourcePrefab->Owner().IsActive(),
                 "the pooled source must be inactive");
}

void SoundService::OnWake() {
    // Added before Init, so that a change raised during Init would reach the handler too.
    soundSettings_->OnChangeSoundSettings().Add(*this, &SoundService::SoundStateChangedHandler);
    soundSettings_->Init();
    soundItems_ = SoundConfigManager::Load();
    for (int made = 0; made < kSourcesAtStart; ++made) {
        AddSourceToPool();
    }
    if (TargetStore::StoreId() == StoreId::STORE_YANDEX) {
        externalCmdsService_->Send(ExternalSendingCmdId::ExecuteFocusWatcher);
        externalCmdsService_->OnExternalCmdRecieved().Add(*this, &SoundService::ExternalCmdRecievedHandler);
    }
}

void SoundService::Play(std::string_view id, SoundType soundType, std::string soundTag, bool isLoop,
                        Callback<> callback) {
    const auto item = std::find_if(soundItems_.begin(), soundItems_.end(),
                                   [id](const SoundItem& each) { return each.Id == id; });
    if (id.empty() || item == soundItems_.end() || !item->clip) {
        return;
    }
    if (soundSourcesPool_.empty()) {
        // The pool grows on demand: with four sources busy, a fifth sound makes a fifth source,
        // which joins the pool when it ends.
        AddSourceToPool();
    }
    SoundSource& source = *soundSourcesPool_.front();
    soundSourcesPool_.erase(soundSourcesPool_.begin());
    activeSoundSources_.emplace_back(source);
    source.Owner().SetActive(true);
    source.InitAndPlay(*item, soundType, std::move(soundTag), isLoop,
                       {*this, &SoundService::OnSourceComplete}, std::move(callback));
}

void SoundService::StopSoundsWithTag(std::string_view soundTag) {
    if (const Sources tagged = WithTag(soundTag); !tagged.empty()) {
        // The active list is in starting order and WithTag keeps it, so the front is the oldest.
        tagged.front()->Stop();
    }
}

// By value, because a source that completes is removed from the active list, and StopAll passes
// that very list. Looping over the original would break the iteration.
void SoundService::StopEach(Sources sources) {
    for (const Ref<SoundSource>& source : sources) {
        source->Stop();
    }
}

void SoundService::AddSourceToPool() {
    SoundSource& source = World::Instantiate(*soundSourcePrefab, Owner());
    source.SetSoundSettings(*soundSettings_);
    soundSourcesPool_.emplace_back(source);
}

void SoundService::OnSourceComplete(SoundSource& source) {
    // A source that is no longer active has already been returned, so a repeated completion
    // neither pools it twice nor calls back again.
    if (!RemoveFirst(activeSoundSources_, &source)) {
        return;
    }
    soundSourcesPool_.emplace_back(source);
    // Before the callback, which may start a sound on this very source.
    source.Owner().SetActive(false);
    source.ExternalCallback()();
}

SoundService::Sources SoundService::WithId(std::string_view id) const {
    return Where(activeSoundSources_, [id](const SoundSource& source) { return source.Id() == id; });
}

SoundService::Sources SoundService::WithTag(std::string_view soundTag) const {
    return Where(activeSoundSources_,
                 [soundTag](const SoundSource& source) { return source.SoundTag() == soundTag; });
}

SoundService::Sources SoundService::OfType(SoundType soundType) const {
    return Where(activeSoundSources_,
                 [soundType](const SoundSource& source) { return source.SoundType() == soundType; });
}

// Turning Music off sets its active sources to volume 0 and leaves the listener alone, since the
// locker goes on the Music list. For Common, the locker silences the listener as well.
void SoundService::SoundStateChangedHandler(SoundType soundType, bool newState) {
    for (const Ref<SoundSource>& source : OfType(soundType)) {
        source->ChangeVolume(newState ? 1 : 0);
    }
    SetLocker(Locker::Switch, !newState, soundType);
}

void SoundService::OnFocusChanged(bool focused) {
    if (Device::Facts().platform == PlatformId::Web) {
        SetLocker(Locker::Focus, !focused);
    }
}

void SoundService::ExternalCmdRecievedHandler(ExternalRecieveCmdId cmdId, const std::string&) {
    using Cmd = ExternalRecieveCmdId;
    switch (cmdId) {
    case Cmd::Focused:
    case Cmd::UnFocus:
        // One command holds the locker and the other releases it, so UnFocus silences and Focused
        // lifts only this reason.
        SetLocker(Locker::PageFocus, cmdId == Cmd::UnFocus);
        break;
    case Cmd::OnAdsInterstitialOpen:
    case Cmd::OnAdsRewardOpen:
        SetLocker(Locker::Ads, true);
        break;
    case Cmd::OnAdsInterstitialClose:
    case Cmd::OnAdsInterstitialFailed:
    case Cmd::OnAdsRewardClose:
    case Cmd::OnAdsRewardFailed:
        SetLocker(Locker::Ads, false);
        break;
    default:
        break;
    }
}

void SoundService::SetLocker(Locker locker, bool held, SoundType soundType) {
    std::vector<Locker>& lockers = soundLockers_[soundType];
    // Removed before it is added again, so a reason is listed at most once and one release is
    // enough, however often it was set.
    RemoveFirst(lockers, locker);
    if (held) {
        lockers.push_back(locker);
    }
    // With Pause and Ads both held, releasing Ads leaves Pause on the Common list and the volume
    // at 0; releasing Pause too brings it to 1.
    Sound::SetListenerVolume(soundLockers_[SoundType::Common].empty() ? 1 : 0);
}

void SoundService::Mute() {
    Sound::SetListenerVolume(0);
}

void SoundService::Unmute() {
    Sound::SetListenerVolume(1);
}

} // namespace wenla
