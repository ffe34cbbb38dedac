/*
 * Carries decoded samples from the main thread to the device's thread and mixes them there. The
 * main thread fills what `Space` gives and reports it with `Wrote`; `Mix` then has each voice add
 * its part to a block of floats, which is clipped to 16 bits. `written_` and `played_` are running
 * counts, reduced by the ring's capacity only to find a place in it.
 */
#include "engine/audio/voice_mix.h"

#include <algorithm>
#include <cmath>

namespace wenla {
namespace {

constexpr float kFullScale = 32768;
constexpr int kSides = 2;

} // namespace

MixedVoice::MixedVoice(int channels, int sampleRate, size_t frames)
    : channels_(channels), sampleRate_(sampleRate), capacity_(frames), ring_(frames * channels) {}

std::span<int16_t> MixedVoice::Space() {
    const uint64_t written = written_.load(std::memory_order_relaxed);
    // Acquire, so that the device has finished with the played frames before they are overwritten.
    // `written_` needs no such order, as only this thread changes it.
    const size_t free = capacity_ - static_cast<size_t>(written - played_.load(std::memory_order_acquire));
    const size_t start = written % capacity_;
    // Stops at the ring's end. With a capacity of 8, 14 written and 10 played, 4 are free but only
    // 2 lie before the end; the next call gives the other 2 from the start.
    const size_t frames = std::min(free, capacity_ - start);
    return std::span(ring_).subspan(start * channels_, frames * channels_);
}

void MixedVoice::Wrote(size_t frames) {
    // Release makes the samples visible along with the count, so they must be in the ring before
    // this call.
    written_.fetch_add(frames, std::memory_order_release);
}

void MixedVoice::End() {
    ended_.store(true, std::memory_order_release);
}

bool MixedVoice::IsEnded() const {
    return ended_.load(std::memory_order_relaxed);
}

bool MixedVoice::IsHeard() const {
    return played_.load(std::memory_order_relaxed) > 0;
}

bool MixedVoice::HasSound() const {
    return played_.load(std::memory_order_relaxed) < written_.load(std::memory_order_relaxed);
}

void MixedVoice::Set(float gain, float pitch, bool paused) {
    gain_.store(gain, std::memory_order_relaxed);
    pitch_.store(pitch, std::memory_order_relaxed);
    paused_.store(paused, std::memory_order_relaxed);
}

float MixedVoice::SampleAt(uint64_t frame, int channel) const {
    return ring_[frame % capacity_ * channels_ + channel] / kFullScale;
}

void MixedVoice::MixInto(std::span<float> sum, int deviceRate) {
    // The place is kept, so the voice later goes on from where it was held.
    if (paused_.load(std::memory_order_relaxed)) {
        return;
    }
    // Ended first: once it reads true, every frame that was written is there too.
    const bool ended = ended_.load(std::memory_order_acquire);
    const uint64_t written = written_.load(std::memory_order_acquire);
    // How many of the clip's frames pass for each one of the device's: 44100 on a device at 48000,
    // with pitch 1, gives 0.91875.
    const double step =
        static_cast<double>(pitch_.load(std::memory_order_relaxed)) * sampleRate_ / deviceRate;
    const float gain = gain_.load(std::memory_order_relaxed);
    // A change of volume slides across the block, or it would click.
    float heardGain = lastGain_ < 0 ? gain : lastGain_;
    const size_t frames = sum.size() / kSides;
    // A negative `lastGain_` marks a voice not mixed before, which begins at its full gain with no
    // slide. From 0.5 to 1 over 256 frames, each step is about 0.002.
    const float gainStep = (gain - heardGain) / static_cast<float>(frames);
    lastGain_ = gain;
    for (size_t frame = 0; frame < frames && place_ < written; ++frame) {
        // Between two frames both must be there, but for the very last, which slides into silence.
        const bool hasNext = place_ + 1 < written;
        // The next frame is not decoded yet, so the voice waits here and adds nothing more to this
        // block.
        if (!hasNext && !ended) {
            break;
        }
        heardGain += gainStep;
        for (int side = 0; side < kSides; ++side) {
            // Mono goes to both sides, and of more than two channels only the first two are heard.
            const int channel = std::min(side, channels_ - 1);
            const float here = SampleAt(place_, channel);
            const float next = hasNext ? SampleAt(place_ + 1, channel) : 0;
            sum[frame * kSides + side] += (here + (next - here) * static_cast<float>(between_)) * heardGain;
        }
        // With a step of 1.5, place 10 and 0.75 become 2.25 in all, so the place moves to 12 and
        // 0.25 is left over.
        between_ += step;
        const double whole = std::floor(between_);
        place_ += static_cast<uint64_t>(whole);
        between_ -= whole;
    }
    // The place may have run past what was written; passed on as it is, it would make `Space`
    // count more free frames than the ring has.
    played_.store(std::min(place_, written), std::memory_order_release);
}

VoiceMix::VoiceMix(int deviceRate) : deviceRate_(deviceRate) {}

void VoiceMix::Add(MixedVoice& voice) {
    const std::lock_guard lock(mutex_);
    voices_.push_back(&voice);
}

void VoiceMix::Remove(MixedVoice& voice) {
    const std::lock_guard lock(mutex_);
    std::erase(voices_, &voice);
}

void VoiceMix::Mix(std::span<int16_t> frames) {
    const std::lock_guard lock(mutex_);
    // Sizes here are in samples, not frames: a request for 700 is mixed as 512 and then 188.
    for (size_t start = 0; start < frames.size(); start += sum_.size()) {
        const std::span<int16_t> block = frames.subspan(start, std::min(sum_.size(), frames.size() - start));
        const std::span<float> sum = std::span(sum_).first(block.size());
        std::fill(sum.begin(), sum.end(), 0.f);
        for (MixedVoice* voice : voices_) {
            voice->MixInto(sum, deviceRate_);
        }
        for (size_t index = 0; index < block.size(); ++index) {
            // Only the sum is clipped, so loud voices may still cancel out. The upper limit is
            // 32767, because 32768 does not fit in 16 bits.
            block[index] = static_cast<int16_t>(
                std::lrint(std::clamp(sum[index] * kFullScale, -kFullScale, kFullScale - 1)));
        }
    }
}

} // namespace wenla
