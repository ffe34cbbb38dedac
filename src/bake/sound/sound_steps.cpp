/*
 * Bakes effect recipes and tunes into Ogg files, with a document to describe each clip. Effects go
 * through three passes: the entries are read in turn, the clips are synthesized and encoded in
 * parallel, and the results are added to the output in the order of the file. A tune is a single
 * clip, brought to its loudness before it is encoded.
 */
#include "bake/sound/sound_steps.h"

#include "bake/parallel.h"
#include "bake/sound/sound_recipe.h"
#include "bake/sound/sound_tools.h"
#include "bake/sound/synthesizer.h"
#include "bake/yaml.h"

namespace wenla {
namespace {

/// Well below the effects, which must be heard over it.
constexpr float kMusicDecibels = -27;
constexpr float kMusicWindowSeconds = 8;
/// Music is most of the download: this keeps it to about 400 KiB a minute.
constexpr int kMusicQuality = 0;
constexpr int kEffectQuality = 3;

// One sound on its way to the output. Encode has to run before AddTo, since it fills in `document`
// and `ogg`.
struct Clip {
    std::string id;
    std::string address;
    int line = 0;
    Value document;
    std::string ogg;

    void Encode(const Samples& sound, int quality) {
        ogg = EncodeOgg(sound, quality);
        document = Value::Map({{"asset", "SoundClip"},
                               {"file", id + ".ogg"},
                               {"seconds", sound.Seconds()},
                               {"sampleRate", kBakedSampleRate},
                               {"channels", sound.channels}});
    }

    void AddTo(BakeOutput& output) const {
        output.AddFile(id + ".ogg", ogg);
        output.AddDocument(id, address, document, line);
    }
};

} // namespace

void EffectsStep::Bake(const SourceFile& source, BakeOutput& output) const {
    const Value entries = ParseYaml(source.bytes, source.path);
    if (entries.IsNull()) {
        return;
    }
    std::vector<Clip> clips;
    std::vector<SoundRecipe> recipes;
    for (const Value::Member& entry : entries.Members()) {
        const int line = entry.value.WrittenAt().Line();
        output.Attempt(line, [&] {
            const Value* address = entry.value.Find("address");
            Clip clip{source.Id() + "#" + entry.key, address ? address->AsText() : entry.key, line};
            // Read may throw, so it comes before either list grows. Both lists then skip a bad
            // entry together, and a clip and its recipe keep the same index.
            recipes.push_back(SoundRecipe::Read(entry.value));
            clips.push_back(std::move(clip));
        });
    }

    // Each task writes only to the clip at its own index, and the lists no longer change size, so
    // no lock is needed here.
    ParallelFor(clips.size(), [&](size_t index) {
        const Samples sound = Synthesize(recipes[index]);
        if (sound.values.empty()) {
            throw ContentError(Origin(source.path, clips[index].line), "the recipe makes no sound");
        }
        clips[index].Encode(sound, kEffectQuality);
    });
    for (const Clip& clip : clips) {
        clip.AddTo(output);
    }
}

void MusicStep::Bake(const SourceFile& source, BakeOutput& output) const {
    Samples tune = RenderTune(source.bytes, source.path);
    SetLoudness(tune, kMusicDecibels, kMusicWindowSeconds);
    // A tune is asked for by its name, or one in a resources folder by its path there.
    const std::string resource = source.ResourceAddress();
    Clip clip{source.Id(), resource.empty() ? source.Name() : resource};
    clip.Encode(tune, kMusicQuality);
    clip.AddTo(output);
}

} // namespace wenla
