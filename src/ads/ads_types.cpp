#include "ads/ads_types.h"

#include "ads/layout/ui_save_area_anchor.h"
#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"

namespace wenla {

void RegisterAdsTypes(TypeRegistry& types) {
    types.Add<UiSaveAreaAnchor>();
}

} // namespace wenla
