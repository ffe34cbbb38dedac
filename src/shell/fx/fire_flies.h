/// Makes sprites or images twinkle, each at a pace of its own.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Tinted;

class FireFlies : public Component {
public:
    std::vector<Ref<Tinted>> sprites;

    static void Describe(TypeTable<FireFlies>& type);

private:
    void OnStart() override;
};

/// The same, by the name that the interface uses.
class FireFliesUI final : public FireFlies {};

} // namespace wenla
