/// The scene's side of the older packs: the one that can be downloaded, and what each holds.
#pragma once

#include "engine/scene/component.h"
#include "shell/content/legacy/pack_info.h"

namespace wenla {

class EquippableItemGroup;

class GamePack final : public Component {
public:
    Ref<PackInfo> packInfo;
    std::vector<Ref<EquippableItemGroup>> itemGroups;

    void TestSome() const;

    static void Describe(TypeTable<GamePack>& type);
};

class InfoAboutAllPacks final : public Component, public IPackInfoConfirmable {
public:
    Ref<PackInfo> packInfo;
    std::vector<Ref<GamePack>> packs;
    /// Those of the pack that was chosen last.
    std::vector<Ref<EquippableItemGroup>> itemGroups;
    bool downloadComplite = false;

    /// None when no scene has one.
    static Ref<InfoAboutAllPacks> Inst();

    /// Does nothing without a network.
    void DownloadGamePack();
    void Show();
    void Refresh();
    void DownloadComplete() { downloadComplite = true; }
    void ConfirmAboutChanges(PackInfo&) override { Refresh(); }

    static void Describe(TypeTable<InfoAboutAllPacks>& type);

private:
    void OnStart() override { Owner().KeepAcrossScenes(); }
};

/// Picks a spoken line from the downloaded language pack.
class CitysPhrasesForBundle final : public Component {
public:
    static Ref<SoundClip> SayPhrase(std::string_view pathAudio, Ref<SoundClip> deafult);
    /// A city says nothing when it is tapped.
    void CityClick(int /*index*/) {}
};

} // namespace wenla
