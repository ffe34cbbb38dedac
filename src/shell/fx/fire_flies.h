/// Makes sprites or images twinkle, each at a pace of its own.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace wenla {

class Tinted;

class FireFlies : public Component {
public:
    std::vector<Ref<Tinted>> sprites;
    /// Every sequence that it has started; they end with its object.
    std::vector<Tween> tweens;

    static void Describe(TypeTable<FireFlies>& type);

private:
    void OnStart() override;
};

/// The same, by the name that the interface uses.
class FireFliesUI final : public FireFlies {};

} // namespace wenla
