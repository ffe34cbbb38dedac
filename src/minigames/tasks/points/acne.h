/// One spot, treated with one touch of the tool.
#pragma once

#include "minigames/tasks/points/point_cure.h"

namespace wenla {

class GameItemOnScroll;
class SoundEmitter;

class Acne final : public PointCure {
public:
    /// The spot's pictures; the one at `number` is shown by the touch.
    std::vector<Ref<SceneObject>> objects;
    int number = 0;
    float timeCure = 1;
    bool hideinHandItem = false;
    /// That picture is then removed. Otherwise it plays its "Hide" animation, and all of them can fade.
    bool destroy = true;
    bool smoothShowObj = false;
    bool smoothHideObj = false;
    Ref<SoundEmitter> soundOnTouch;

    bool cured = false;

    void DoCure(Callback<> onResult) override;
    /// Whether a treatment started.
    bool CureAcne(Callback<> onResult);
    /// What content calls as `EndCure`. Code that ends it as any `Cure` does not come here.
    void CutTreatmentShort();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<Acne>& type);

private:
    void TreatPicture(SceneObject& picture) const;
    Routine Treat();
    void Finish();

    Ref<GameItemOnScroll> gIOnScroll_;
    TaskHandle treatment_;
};

} // namespace wenla
