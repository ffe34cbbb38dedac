/*
 * Adds eleven types to the registry. `EarSalon`, `SabelHouse` and `ShowRoomMiniGame` are declared
 * in salon_controller.h, which comes in through the headers of the other controllers.
 */
#include "minigames/tasks/controllers/controller_types.h"

#include "engine/types/type_registry.h"
#include "minigames/tasks/controllers/barber_shop.h"
#include "minigames/tasks/controllers/barber_shop_hairs.h"
#include "minigames/tasks/controllers/beauty_saloon.h"
#include "minigames/tasks/controllers/dentistry.h"
#include "minigames/tasks/controllers/jewelry_mini_game.h"
#include "minigames/tasks/controllers/spa_mini_game.h"
#include "minigames/tasks/controllers/wenla_house.h"

namespace wenla {

void RegisterControllerTypes(TypeRegistry& types) {
    types.Add<WenlaHouse, SpaMiniGame, EarSalon, Dentistry, SabelHouse, JewelryMiniGame, ShowRoomMiniGame>()
        .Add<BeautySaloon, BeautySaloonStageChangeHelper, BarberShop, BarberShopHairs>();
}

} // namespace wenla
