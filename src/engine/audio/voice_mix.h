/// Sums the voices that play into the frames a sound device asks for, on the device's own thread.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace wenla {

/// One voice's samples, decoded ahead on the main thread into a ring that the device's thread plays from.
/// The two threads share it with no lock: each moves only its own end of the ring.
class MixedVoice {
public:
    MixedVoice(int channels, int sampleRate, size_t frames);
    MixedVoice(const MixedVoice&) = delete;
    MixedVoice& operator=(const MixedVoice&) = delete;

    int Channels() const { return channels_; }

    // The main thread's side.

    /// Where the next samples go, channels interleaved: the free part of the ring as far as its end, in
    /// whole frames. Empty when the ring is full.
    std::span<int16_t> Space();
    void Wrote(size_t frames);
    /// No more samples come: once those written have been played, the voice has ended.
    void End();
    bool IsEnded() const;
    /// Whether the device has played any of it yet.
    bool IsHeard() const;
    /// Whether some of what was written is still to be played.
    bool HasSound() const;
    void Set(float gain, float pitch, bool paused);

private:
    friend class VoiceMix;

    /// The device's side: adds as many frames as `sum` holds, stereo, at the device's rate.
    void MixInto(std::span<float> sum, int deviceRate);
    float SampleAt(uint64_t frame, int channel) const;

    const int channels_;
    const int sampleRate_;
    const size_t capacity_;
    std::vector<int16_t> ring_;
    /// Frames written and frames played since the start; each only ever grows.
    std::atomic<uint64_t> written_ = 0;
    std::atomic<uint64_t> played_ = 0;
    std::atomic<bool> ended_ = false;
    std::atomic<float> gain_ = 1;
    std::atomic<float> pitch_ = 1;
    std::atomic<bool> paused_ = false;
    // Only the device's thread touches these. At a pitch above 1 the place may run past what was written,
    // when the main thread falls behind; it then skips what it ran past once that comes.
    uint64_t place_ = 0;
    double between_ = 0;
    float lastGain_ = -1;
};

class VoiceMix {
public:
    explicit VoiceMix(int deviceRate);

    int DeviceRate() const { return deviceRate_; }

    /// On the main thread. Once `Remove` returns, the device reads the voice no more, and it may go.
    void Add(MixedVoice& voice);
    void Remove(MixedVoice& voice);

    /// On the device's thread: fills interleaved stereo frames, clipped at full scale.
    void Mix(std::span<int16_t> frames);

private:
    static constexpr size_t kBlockFrames = 256;

    const int deviceRate_;
    /// Held by the device while it mixes, and by the main thread only to add or remove a voice.
    std::mutex mutex_;
    std::vector<MixedVoice*> voices_;
    std::array<float, 2 * kBlockFrames> sum_{};
};

} // namespace wenla
