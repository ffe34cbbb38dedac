/*
 * Connects the scene to the older pack's download and to the spoken lines of a language pack.
 * DownloadGamePack marks the work complete if the bundle is already loaded; otherwise, when
 * online, it registers this object as a listener and lets the pack start its request. The pack's
 * reports then come back to Refresh, which marks completion once a bundle is present.
 */
#include "shell/content/legacy/info_about_all_packs.h"

#include "dressup/wardrobe/equippable_item_group.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/core/log.h"
#include "engine/core/text_tools.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/types/type_table.h"
#include "shell/content/legacy/pack_storage.h"

namespace wenla {

void GamePack::Describe(TypeTable<GamePack>& type) {
    type.Required("packInfo", &GamePack::packInfo)
        .Field("itemGroups", &GamePack::itemGroups)
        .Operation("TestSome", &GamePack::TestSome);
}

void GamePack::TestSome() const {
    Log::Info("packInfo.GetDownloadProgress() {}", packInfo->GetDownloadProgress());
    Log::Info("packInfo.assetBundle {}", packInfo->assetBundle ? packInfo->assetBundle->Label() : "");
}

void InfoAboutAllPacks::Describe(TypeTable<InfoAboutAllPacks>& type) {
    type.Required("packInfo", &InfoAboutAllPacks::packInfo)
        .Field("packs", &InfoAboutAllPacks::packs)
        .Field("itemGroups", &InfoAboutAllPacks::itemGroups)
        .Field("origItemGroups", &InfoAboutAllPacks::origItemGroups)
        .Operation("DownloadGamePack", &InfoAboutAllPacks::DownloadGamePack);
}

Ref<InfoAboutAllPacks> InfoAboutAllPacks::Inst() {
    static Ref<InfoAboutAllPacks> instance;
    // The search runs again on each call until it finds an object; from then on the found one is
    // returned without searching.
    if (!instance) {
        const auto all = World::FindAll<InfoAboutAllPacks>(Search::IncludeInactive);
        // With 0 found, the count is logged and the result is none; with 2, the count is logged
        // and the first one found is used.
        if (all.size() != 1) {
            Log::Info("InfoAboutAllPacks {}", all.size());
        }
        instance = all.empty() ? nullptr : all.front();
    }
    return instance;
}

void InfoAboutAllPacks::DownloadGamePack() {
    if (packInfo->assetBundle) {
        DownloadComplete();
    } else if (Device::IsOnline()) {
        // Listening has to come first, because Download reports its starting progress to the
        // listeners before it returns.
        Show();
        packInfo->Download();
    }
}

void InfoAboutAllPacks::Show() {
    packInfo->AddListener(this);
    Refresh();
}

void InfoAboutAllPacks::Refresh() {
    if (packInfo->assetBundle) {
        Log::Info("________BandlLoaded______");
        DownloadComplete();
    }
}

void CitysPhrasesForBundle::Describe(TypeTable<CitysPhrasesForBundle>& type) {
    type.Field("phrasesCity", &CitysPhrasesForBundle::phrasesCity)
        .Field("phrasesCityPath", &CitysPhrasesForBundle::phrasesCityPath)
        .Field("audioSource", &CitysPhrasesForBundle::audioSource);
}

Ref<SoundClip> CitysPhrasesForBundle::SayPhrase(std::string_view pathAudio, Ref<SoundClip> deafult) {
    // A missing setting counts as "EN", so only an explicit "RU" leads to the pack.
    if (Device::Settings().GetText("downloadLanguage", "EN") != "RU") {
        return deafult;
    }
    // Callers pass the English path: "EN/hello" is looked up as "RU/hello". The result is none if
    // that pack is not registered or not loaded.
    return PackStorage::Inst().GetAudioClipFromPack("languages_ru", ReplaceAll(pathAudio, "EN", "RU"));
}

} // namespace wenla
