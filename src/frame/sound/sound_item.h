/// The sounds that the sound service can play, by id.
#pragma once

#include "engine/core/ref.h"
#include "engine/types/describe.h"

#include <string>
#include <vector>

namespace wenla {

class SoundClip;

struct SoundItem {
    std::string Id;
    float Volume = 0;
    /// The clip's address below "Sounds/".
    std::string FilePath;
    /// Not part of the configuration.
    Ref<SoundClip> clip;

    static void Describe(TypeTable<SoundItem>& type);
};

class SoundConfigManager {
public:
    /// With their clips. Empty when the configuration is missing or malformed.
    static std::vector<SoundItem> Load();
};

} // namespace wenla
