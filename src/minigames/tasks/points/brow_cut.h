/// Stray hairs fade, one sprite after another, while the tool is held on a brow.
#pragma once

#include "minigames/tasks/points/point_cure.h"

namespace wenla {

class SoundEmitter;
class SpriteRenderer;

class BrowCut final : public PointCure {
public:
    std::vector<Ref<SpriteRenderer>> badBrows;
    /// Seconds of contact for each of them.
    float secCutOnePart = 3;
    /// Shown from the start to the end; its effect plays during contact.
    Ref<SceneObject> particle;
    Ref<SoundEmitter> cutSound;

    bool end = false;
    int step = 0;

    void DoCure(Callback<> onResult) override;
    void CutBrows(Callback<> onResult);
    void EndCutBrows();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<BrowCut>& type);

private:
    Routine Cutting();
    void ShowClippings(bool flying) const;

    TaskHandle cutting_;
};

} // namespace wenla
