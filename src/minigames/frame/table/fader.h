/// Fades all the sprites of an object together.
#pragma once

#include "engine/core/lists.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace wenla {

class SceneObject;
class SpriteRenderer;

class Fader {
public:
    /// Inactive sprites too. Start it on the table's shared routine host.
    static Routine SmoothChangeToAlpha(Ref<SceneObject> object, float targetAlpha, float changeTime);
    /// Fading out ends by deactivating the object; fading in restores the alphas that it had before.
    Routine FadeCor(Ref<SceneObject> object, float fadeTime, bool fadeOut);

private:
    struct SpriteSettings {
        std::vector<Ref<SpriteRenderer>> srs;
        std::vector<float> baseAlphas;
        bool fading = false;
    };

    OrderedMap<Ref<SceneObject>, SpriteSettings> savedAlphas_;
};

} // namespace wenla
