/// An object's own sounds, to be played by name.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class SoundClip;
class SoundEmitter;

/// The first whose clip has that name.
Ref<SoundEmitter> FindSourceOf(const std::vector<Ref<SoundEmitter>>& sources, std::string_view clipName);
Ref<SoundClip> FindClipNamed(const std::vector<Ref<SoundClip>>& clips, std::string_view name);

class SoundBox : public Component {
public:
    /// The sources on and below its object join these when it starts.
    std::vector<Ref<SoundEmitter>> sounds;
    std::vector<Ref<SoundClip>> myClips;

    void PlayMySound(const std::string& soundID);
    void PlayMySource(Ref<SoundEmitter> source);
    void PlayMySourceClone(Ref<SoundEmitter> source);
    /// One of its own, or else the sound manager's.
    Ref<SoundClip> GetClipByID(std::string_view clipID) const;

    static void Describe(TypeTable<SoundBox>& type);

protected:
    void OnStart() override;
    /// The next index of a list that is played in turn. The turn is stored, so it goes on after a restart.
    static int NextTurn(std::string_view key, int count);
};

} // namespace wenla
