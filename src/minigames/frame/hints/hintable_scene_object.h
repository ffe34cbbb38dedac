/// Something that a hint can point at.
#pragma once

#include "minigames/frame/hints/hint_provider.h"

namespace wenla {

class HintableSceneObject : public Component {
public:
    WENLA_NESTED_ENUM(HandlingOptions, InvokeOnEnable)

    HintProvider::HintType hintType = HintProvider::HintType::Pointing;
    /// The pointer of an `OnScene` or `Click` hint.
    Ref<HintPointer> callingHint;
    /// This object when not set.
    Ref<SceneObject> targetForPointer;
    /// Its children are the way points of a `Path` hint.
    Ref<SceneObject> pathForPointer;
    /// The hint ends for good when one of these moves.
    std::vector<Ref<SceneObject>> subObjectsHandling;
    std::vector<HandlingOptions> options;

    const Ref<SceneObject>& PathParent() const { return pathForPointer; }

    virtual bool IsAvailable() const { return Owner().IsActiveInWorld(); }
    virtual void OnRegister();
    /// Chooses and places the provider's current pointer.
    virtual void SetHintPointer();
    virtual void OnUnRegister() { handling_ = false; }
    void RegisterSelf();

    void Validate(ContentCheck& check) const override;
    static void Describe(TypeTable<HintableSceneObject>& type);

protected:
    void OnEnabled() override;
    void OnUpdate() override;

private:
    std::vector<Affine> WatchedPlaces() const;

    std::vector<Affine> placesAtRegistration_;
    bool handling_ = false;
};

} // namespace wenla
