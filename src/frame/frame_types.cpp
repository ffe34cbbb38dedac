#include "frame/frame_types.h"

#include "engine/types/type_registry.h"
#include "engine/types/type_table.h"
#include "frame/coins/coin.h"
#include "frame/coins/coins_stream.h"

namespace wenla {

void RegisterFrameTypes(TypeRegistry& types) {
    types.Add<Coin, CoinsStream>();
}

} // namespace wenla
