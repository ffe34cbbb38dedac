/*
 * Tells the catalogue what each kind of pack consists of and notes whether it is all on the
 * device. One check serves both kinds, because it goes through the virtual GetKeys.
 */
#include "shell/content/game_pack_info.h"

#include "engine/content/catalogue.h"
#include "engine/core/log.h"
#include "engine/types/content_check.h"
#include "engine/types/type_table.h"
#include "story/engine/location.h"

namespace wenla::AddressableLoading {

void GamePackInfo::Init() {
    loaded = Catalogue::IsOnDevice(GetKeys());
}

void SaloonSceneGamePack::Describe(TypeTable<SaloonSceneGamePack>& type) {
    type.Required("location", &SaloonSceneGamePack::location);
}

void SaloonSceneGamePack::Validate(ContentCheck& check) const {
    // GetKeys passes the scene's key on untested, so a location without a scene has to be caught
    // here.
    check.Expect(static_cast<bool>(location->scene), "{} has no scene to download", location->Name());
}

std::vector<std::string> SaloonSceneGamePack::GetKeys() const {
    return {location->scene.key};
}

void DressUpGamePack::Describe(TypeTable<DressUpGamePack>& type) {
    type.Required("labels", &DressUpGamePack::labels).Required("hook", &DressUpGamePack::hook);
}

void DressUpGamePack::Init() {
    // Sets the flag that the log line prints.
    GamePackInfo::Init();
    Log::Info("pack {0} init and loading status: {1}", Name(), loaded);
}

} // namespace wenla::AddressableLoading
