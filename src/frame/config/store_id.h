/// The stores that the game can be built for.
#pragma once

#include "engine/core/enums.h"

namespace wenla {

/// `DEFAULT` is no store: it names the fall-back entry of the promotion lists.
WENLA_ENUM(StoreId, DEFAULT, STORE_GOOGLEPLAY, STORE_APPSTORE, STORE_AMAZON, STORE_HUAWEI, STORE_YANDEX,
           STORE_CRAZY, STORE_PIX, STORE_DISTRIBUTION)

class TargetStore {
public:
    /// `STORE_GOOGLEPLAY`, unless the host's fact "store" names another.
    static wenla::StoreId StoreId();
};

} // namespace wenla
