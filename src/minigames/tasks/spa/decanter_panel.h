/// The decanter that fills the spa's bowl with hot water.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Animator;
class ParticleEffect;

class DecanterPanel final : public Component {
public:
    /// With the parameter "PourWater" and the state "Close".
    Ref<Animator> decanterAnimator;
    Ref<ParticleEffect> smokeParticles;
    Ref<ParticleEffect> backgroundParticles;

    void RunSmokeParticles();
    void RunBackGroundParticles();
    void Close();
    /// "true" in any letter case pours; any other text stops.
    void DropWater(const std::string& pouring);

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<DecanterPanel>& type);
};

} // namespace wenla
