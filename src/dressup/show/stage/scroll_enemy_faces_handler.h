/// Changes the faces on the rival roulette while they are out of sight. Its animation says when.
#pragma once

#include "engine/scene/component.h"

namespace wenla {

class Sprite;
class UiImage;

class ScrollEnemyFacesHandler final : public Component {
public:
    /// The first and the last always show the same face, so that the strip can loop.
    std::vector<Ref<UiImage>> faces;
    std::vector<Ref<Sprite>> enemyFaces;

    /// Changes the second image, never to the first of `enemyFaces`.
    void SetFacesStart();
    /// Changes the first and the last, never to the second's face.
    void SetFacesMiddel();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<ScrollEnemyFacesHandler>& type);

private:
    // The faces drawn last.
    int middleFace_ = 0;
    int downFace_ = 0;
};

} // namespace wenla
