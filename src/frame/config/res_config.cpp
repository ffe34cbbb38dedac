/*
 * Replaces the whole list at each load, so a failed read leaves no old names behind.
 */
#include "frame/config/res_config.h"

#include "frame/util/json_resource.h"

namespace wenla {

void ResConfig::Load() {
    cfg_ = ReadJsonResource<std::vector<std::string>>("resConfig").value_or(std::vector<std::string>());
}

} // namespace wenla
