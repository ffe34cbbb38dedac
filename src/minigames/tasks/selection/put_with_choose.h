/// A place in the salon that shows the chosen variant of one kind, and hides the others.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "minigames/tasks/selection/put_with_choose_slot.h"

namespace wenla {

class PassZone;

/// One variant.
struct PartConnection {
    /// The number of its button in the panel: "0", "1" and so on.
    std::string id;
    std::vector<Ref<SceneObject>> itemObj;
    std::vector<Ref<SceneObject>> onSceneObj;
    Event<> eventOnChoose;
    /// Its slot's, handed on at every choice.
    std::vector<Ref<PassZone>> passZonesForCure;
    Vec2 startAnimScale = Vec2::All(0.95f);
    float animTime = 0.25f;

    void Hide() const;
    void Set(bool scaleAnim) const;
    /// Those of `itemObj`, then those of `onSceneObj`, less the empty ones.
    std::vector<Ref<SceneObject>> Objects() const;

    static void Describe(TypeTable<PartConnection>& type);

private:
    void AnimateShow(SceneObject& target) const;
};

class PutWithChoose final : public Component {
public:
    PutWithChooseSlot slotId{};
    /// Handed to every variant.
    std::vector<Ref<PassZone>> passZonesForCure;
    std::vector<PartConnection> connections;
    bool activeOnLoad = true;
    /// `ActivateSelf` also shows the children of the chosen variant's scene objects.
    bool needShowAllChildConeection = false;
    bool animScaleShow = false;

    std::string selectedId;

    void SetItem(const std::string& selected);
    /// Shows the choice whole, with no mask left to rub off.
    void ActivateSelf();

    static void Describe(TypeTable<PutWithChoose>& type);

private:
    const PartConnection* Selected() const;
};

} // namespace wenla
