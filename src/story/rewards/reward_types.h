/// Registers the reward room, the stickers and the daily reward window.
#pragma once

namespace wenla {

class TypeRegistry;

void RegisterRewardTypes(TypeRegistry& types);

} // namespace wenla
