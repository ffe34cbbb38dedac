/*
 * Turns the level of a voice clip into mouth shapes and a playback volume. LoadSong measures the
 * clip into short buckets and a mean level; on each frame OnUpdate finds the bucket being played,
 * LetterAt turns its level into a letter and SmoothLips eases the mouth towards that letter's
 * shape. Say just sets the clip and two flags, which OnUpdate acts on at the end of its next run.
 * OnLips supplies the animator to drive.
 */
#include "dressup/rig/lipsync.h"

#include "dressup/rig/doll_bones.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/clock.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"

namespace wenla {

namespace {

constexpr Vec2 kSmile{3.7f, 0.6f};

Vec2 ShapeOf(char letter) {
    switch (letter) {
    case 'I':
        return {5, 1};
    case 'R':
        return {1, 5};
    case 'T':
        return {5, 5};
    case 'V':
        return {1, 1};
    case 'O':
        return {5, 3};
    default:
        return {3, 3};
    }
}

} // namespace

void Lipsync::Describe(TypeTable<Lipsync>& type) {
    type.Field("play", &Lipsync::play)
        .Field("newSound", &Lipsync::newSound)
        .Field("lips", &Lipsync::lips)
        .Field("smile", &Lipsync::smile)
        .Field("speed", &Lipsync::speed)
        .Operation("Say", &Lipsync::Say);
}

void Lipsync::Validate(ContentCheck& check) const {
    check.Expect(bool(Get<SoundEmitter>()), "a Lipsync needs a SoundEmitter on its object");
}

void Lipsync::OnStart() {
    if (!inst) {
        inst = this;
    }
    myAudio_ = Get<SoundEmitter>();
    LoadSong();
}

void Lipsync::Say(SoundClip& clip) {
    Get<SoundEmitter>()->clip = clip;
    newSound = true;
    play = true;
}

void Lipsync::LoadSong() {
    if (!myAudio_ || !myAudio_->clip) {
        return;
    }
    // A rate of 44100 gives 44100 / 500 = 88 samples in a bucket. The floor of 1 keeps the
    // divisions by sampleCount_ valid at very low rates.
    sampleCount_ = Max(1, myAudio_->clip->sampleRate / quality);
    const std::vector<float> samples = myAudio_->clip->Samples();
    waveFormArray_.assign(Count(samples) / sampleCount_, 0);
    float total = 0;
    // Each bucket ends up with the mean absolute level of its samples. Samples after the last full
    // bucket are left out, which keeps index / sampleCount_ inside the array.
    for (int index = 0; index < Count(waveFormArray_) * sampleCount_; ++index) {
        const float share = Abs(samples[index]) / static_cast<float>(sampleCount_);
        waveFormArray_[index / sampleCount_] += share;
        total += share;
    }
    avg_ = total / static_cast<float>(Max(1, Count(waveFormArray_)));
}

void Lipsync::OnUpdate() {
    timer_ += Time::Delta();
    // The flags stay set while there is no clip, so a request to play waits until one is given.
    if (!myAudio_ || !myAudio_->clip) {
        return;
    }
    // A clip that was given later has no buckets until it is measured.
    if (sampleCount_ > 0) {
        if (const std::optional<char> letter = LetterAt(myAudio_->PlayedSamples() / sampleCount_)) {
            SmoothLips(*letter);
        }
        AutoSetVolume();
    }
    if (std::exchange(play, false)) {
        myAudio_->Play();
        timer_ = 0;
    }
    if (std::exchange(newSound, false)) {
        LoadSong();
    }
}

std::optional<char> Lipsync::LetterAt(int bucket) const {
    struct Band {
        /// Times the clip's mean level.
        float below;
        char letter;
    };
    constexpr Band kBands[] = {{0.2f, 'T'}, {0.3f, 'P'}, {1, 'V'}, {1.2f, 'O'}};
    if (bucket < 1) {
        return 'P';
    }
    if (!HasIndex(waveFormArray_, bucket)) {
        return std::nullopt;
    }
    // The first band that fits wins, so the bands must stay in rising order. With a mean of 0.1, a
    // level of 0.05 is above 0.02 and 0.03 but below 0.1, which gives 'V'.
    for (const Band& band : kBands) {
        if (waveFormArray_[bucket] < band.below * avg_) {
            return band.letter;
        }
    }
    return 'I';
}

void Lipsync::SmoothLips(char letter) {
    // At speed 10, a frame of 0.02 s covers a fifth of the way, so 1 heading for 5 becomes 1.8.
    // The mouth is moved even with no lips set, and Mouth still reports it.
    mouth_ = Lerp(mouth_, smile ? kSmile : ShapeOf(letter), Time::Delta() * speed);
    if (lips) {
        lips->SetFloat("NumberSmileX", mouth_.x);
        lips->SetFloat("NumberSmileY", mouth_.y);
    }
}

void Lipsync::AutoSetVolume() const {
    constexpr float kLoudLevel = 0.04f;
    constexpr float kVolumePerLevel = 10;
    constexpr float kLeastForLoud = 0.7f;
    constexpr float kLeastForQuiet = 0.5f;
    const float share = kVolumePerLevel * avg_;
    // A mean of 0.02 gives 0.2 + 0.5 = 0.7; a mean of 0.06 gives 1 - 0.6 = 0.4, which is raised to
    // 0.7.
    myAudio_->volume = avg_ > kLoudLevel ? Max(1 - share, kLeastForLoud) : share + kLeastForQuiet;
}

void OnLips::Describe(TypeTable<OnLips>& table) {
    table.Field("type", &OnLips::type);
}

void OnLips::OnStart() {
    const Ref<Animator> animator = Get<Animator>();
    animator->SetInt("typeLips", type);
    // With no registry or no voice on it, the lips keep their type but are not driven. Lips that
    // start later replace earlier ones.
    if (const Ref<DollBones> bones = DollBones::Inst()) {
        if (const Ref<Lipsync> voice = bones->lipsing()) {
            voice->SetLipsAnim(animator);
        }
    }
}

} // namespace wenla
