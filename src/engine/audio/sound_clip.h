/// A sound effect or a piece of music.
#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/asset_store.h"

#include <memory>

namespace wenla {

/// Loading one reads no sound. Its file is read when it is first heard, and stays compressed.
class SoundClip final : public Asset {
public:
    std::string file;
    float seconds = 0;
    int sampleRate = 44100;
    int channels = 1;

    /// From an Ogg Vorbis file that is not part of the content; none when it is damaged.
    static Ref<SoundClip> Create(Bytes encoded);

    /// Decodes all of it, from -1 to 1 with the channels interleaved: for short clips, and not every frame.
    std::vector<float> Samples();
    /// The Ogg Vorbis file. Throws when it is not on the device.
    std::shared_ptr<const Bytes> Encoded();

    void OnSweep() override;
    static void Describe(TypeTable<SoundClip>& type);

private:
    std::shared_ptr<const Bytes> encoded_;
};

} // namespace wenla
