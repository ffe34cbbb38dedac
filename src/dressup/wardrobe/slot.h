/// The places on a doll that items fill, and the parts of her that they cover.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

// clang-format off
/// The `Deleted` members keep the numbers of the others. `NUM_OF` also stands for no slot.
WENLA_ENUM(Slot, BackgroundPicture, Deleted1, Deleted2, Deleted3, Deleted4, Brows, Lips, Hair, Braslets,
           Dresses, Earing, Eye, Glasses, Glove, Hats, Accessories, Irises, Jackets, Necklace, Pants,
           Piersing, Scarves, Shoes, Skirts, Socks, Sweaters, Tatoo, Tights, Tops, Nails, Underwear,
           Blushers, NUM_OF)
// clang-format on

WENLA_ENUM(TypeItem, None, Body, Legs, Foots, Gloves, haideUnderWear, Hats, NUM_OF)

} // namespace wenla
