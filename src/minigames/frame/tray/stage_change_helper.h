/// Shows the scene objects that belong to the page of the tray that has come to rest.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wenla {

struct StageSettings {
    std::vector<Ref<SceneObject>> stageIndividualObjects;
    /// The pages on which they show.
    std::vector<int> frames;

    static void Describe(TypeTable<StageSettings>& type);
};

class StageChangeHelper : public Component {
public:
    std::vector<StageSettings> settings;
    Event<> onStageChanged;

    /// The index of the row loaded last.
    int currentStage = 0;

    virtual void ChangeStage(int frame);
    void AddActivateOnNextScreenObject(Ref<SceneObject> object) { activationNextBuffer_.push_back(object); }
    void AddDisableOnNextScreenObject(Ref<SceneObject> object) { disableOnNextScreen_.push_back(object); }

    static void Describe(TypeTable<StageChangeHelper>& type);

protected:
    virtual void UnloadStage(const StageSettings& row);
    virtual void LoadStage(const StageSettings& row);

    void OnStart() override;

private:
    std::vector<Ref<SceneObject>> disableOnNextScreen_;
    std::vector<Ref<SceneObject>> activationNextBuffer_;
};

} // namespace wenla
