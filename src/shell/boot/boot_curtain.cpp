#include "shell/boot/boot_curtain.h"

#include "engine/assets/assets.h"
#include "engine/types/type_table.h"

namespace wenla {

void BootCurtain::Describe(TypeTable<BootCurtain>& type) {
    type.Operation("LetGo", &BootCurtain::LetGo);
}

void BootCurtain::LetGo() {
    // Hidden at once, so that a menu that starts without it never draws, and so decodes, its picture.
    Owner().SetActive(false);
    Owner().Destroy();
    Assets::Sweep();
}

} // namespace wenla
